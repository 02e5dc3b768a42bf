/*
 * Clears the stage for a camera sequence and restores it afterwards. Enter hides the top HUD part
 * and uninvolved characters, recording which objects are to be active again, and then starts the
 * director. Update waits for the director to stop, reactivates the recorded objects and requests
 * the normal entry; Exit empties the record and brings the HUD part back.
 */
#include "flow/battle/states/BattleIntroState.h"

#include "field/objects/SceneObjectDirectory.h"
#include "flow/IFlowContext.h"
#include "flow/battle/PartyGroup.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"

#include <algorithm>

namespace orvane {

namespace {

void ShowTopPart(bool shown) {
    if (const auto manager = IHudRoot::CurrentManager()) manager->SetTopPartActive(shown);
}

}  // namespace

void BattleIntroState::Enter() {
    ShowTopPart(false);
    IFlowContext& context = *Owner().Context;
    const auto directory = GlobalGameState::SceneObjects();
    if (directory && directory->Registry) {
        const auto& player = context.GetPlayerUnit();
        const auto second = context.GetSecondUnit();
        const auto& party = context.GetPartyGroup().Members;
        const auto& units = context.GetUnits();
        // Works on a copy, so the loop survives characters entering or leaving the registry as
        // objects are switched off.
        for (const auto& character : std::vector(directory->Registry->Characters())) {
            if (!character) continue;
            const auto object = character->gameObject();
            const bool stays = character == player || character == second ||
                               std::find(party.begin(), party.end(), character) != party.end();
            if (stays) {
                // Recorded although not hidden here, so one that is inactive for another reason is
                // also active when the intro ends.
                ShowAgain.push_back(object);
                continue;
            }
            object->SetActive(false);
            // Bystanders stay hidden for the rest of the battle.
            if (std::find(units.begin(), units.end(), character) != units.end()) ShowAgain.push_back(object);
        }
    }
    Director = std::make_unique<BattleCameraDirector>();
    Director->Initialize();
}

void BattleIntroState::Update() {
    if (!Director || !Director->IsStopped()) return;
    for (const auto& object : ShowAgain)
        if (object) object->SetActive(true);
    Machine().SendEvent(BattleFlowEvent::NormalEntry);
}

void BattleIntroState::Exit() {
    // Emptied so that a later intro does not reactivate objects recorded by this one.
    ShowAgain.clear();
    ShowTopPart(true);
}

}  // namespace orvane
