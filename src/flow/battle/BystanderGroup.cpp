/*
 * Moves scene characters from a candidate list into the current battle. Resolve sorts those that
 * are ready: the ones on the player's side go to the party group, the rest wait in Pending, which
 * RegisterPending then turns into battle units.
 */
#include "flow/battle/BystanderGroup.h"

#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleUnitPanels.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/PartyGroup.h"
#include "character/ai/AiNavigationController.h"
#include "field/stage/LayerUtil.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void BystanderGroup::Resolve() {
    BattleContext& battle = GlobalGameState::Battle().Checked();
    const engine::Ref<CharacterBase> player = battle.GetPlayerUnit();
    const auto& units = battle.GetUnits();
    for (std::size_t i = 0; i < Candidates.size();) {
        // A copy, not a reference: the erase below shifts the list, and the character is still
        // used after it.
        const engine::Ref<CharacterBase> candidate = Candidates[i];
        if (candidate.Checked().CurrentStateId() != 9 || candidate == player ||
            std::find(units.begin(), units.end(), candidate) != units.end()) {
            ++i;
            continue;
        }
        // The index stays where it is after an erase, because the next candidate slides into it:
        // removing index 1 of three puts the old third at 1.
        Candidates.erase(Candidates.begin() + static_cast<std::ptrdiff_t>(i));
        // Without a player there is no side to compare, so the candidate goes to Pending.
        if (player && candidate->SideFlag() == player->SideFlag())
            battle.GetPartyGroup().AddMember(candidate);
        else
            Pending.push_back(candidate);
    }
    // Runs even when this pass moved nobody, so units already waiting in Pending are registered
    // too.
    RegisterPending();
}

void BystanderGroup::RegisterPending() {
    BattleContext& battle = GlobalGameState::Battle().Checked();
    for (const auto& unit : Pending) {
        battle.AddUnit(unit);
        BattleUnits::Activate(unit, 1);
        BattleUnits::Navigation(unit).ReloadBehaviour(false);
        if (const auto panels = BattleUnitPanels::Current()) panels->AddUnitPanel(unit);
        BattleUnits::EnableCollider(unit);
        LayerUtil::SetNamedLayer(unit->gameObject());
    }
    Pending.clear();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BystanderGroup, BystanderGroup)
