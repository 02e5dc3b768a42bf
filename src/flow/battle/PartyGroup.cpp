/*
 * Keeps the player's companions through a battle. AddMember and ActivateMembers ready them to
 * fight, and Dismiss ends the party. Two lists are kept: Members drives the loops, while joined_
 * only answers InParty, so both have to be updated when someone joins or leaves.
 */
#include "flow/battle/PartyGroup.h"

#include "character/ai/AiNavigationController.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/WaveCounter.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "field/stage/LayerUtil.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

namespace {
void OpenUnitWindow(const engine::Ref<CharacterBase>& unit) {
    // With no window loader the unit simply gets no window; joining the party does not depend on
    // it.
    if (const auto loader = IHudRoot::CurrentWindowLoader()) loader->OpenUnitWindow(unit);
}

engine::Ref<CharacterBase> BattlePlayer() {
    // Without a battle the result is an empty reference, so no live member is taken for the
    // player.
    const auto battle = GlobalGameState::Battle();
    return battle ? battle->GetPlayerUnit() : engine::Ref<CharacterBase>();
}
}  // namespace

bool PartyGroup::InParty(const engine::Ref<CharacterBase>& unit) const {
    return std::find(joined_.begin(), joined_.end(), unit) != joined_.end();
}

void PartyGroup::SetInParty(const engine::Ref<CharacterBase>& unit, bool value) {
    // Removing first keeps at most one entry per unit however often the flag is set. A null unit
    // is not stored.
    joined_.erase(std::remove(joined_.begin(), joined_.end(), unit), joined_.end());
    if (value && unit) joined_.push_back(unit);
}

void PartyGroup::AddMember(const engine::Ref<CharacterBase>& unit) {
    SetInParty(unit, true);
    Members.push_back(unit);
    BattleUnits::Navigation(unit).ReloadBehaviour(false);
    OpenUnitWindow(unit);
}

void PartyGroup::ActivateMembers() {
    const engine::Ref<CharacterBase> player = BattlePlayer();
    // The loop walks a copy, so a call that changes Members on the way cannot invalidate the
    // iteration.
    const auto members = Members;
    for (const auto& member : members) {
        if (member == player) continue;
        BattleUnits::Navigation(member).ReloadBehaviour(false);
        OpenUnitWindow(member);
        BattleUnits::EnableCollider(member);
        LayerUtil::SetNamedLayer(member->gameObject());
    }
}

void PartyGroup::Dismiss() {
    const auto battle = GlobalGameState::Battle();
    // Having no battle at all counts as not empty, so blocked companions are then revived, not
    // sent the stand-down command.
    const bool emptyBattle = battle && battle->IsEmptyBattle();
    const engine::Ref<CharacterBase> player = BattlePlayer();
    const auto members = Members;
    for (const auto& member : members) {
        // Comes before the filters, so the player and members without the companion tag lose their
        // joined flag too.
        SetInParty(member, false);
        if (!member || !member->gameObject()->CompareTag(BattleUnits::CompanionTag)) continue;
        if (emptyBattle) {
            member->ReceiveCommand(9);
            continue;
        }
        // Companions that are not blocked are left alone and keep their current hit points: one at
        // 40 of 120 stays at 40.
        if (member == player || !BattleUnits::IsGated(member)) continue;
        const auto status = BattleUnits::Status(member);
        // The gate is cleared first, then the value is filled, so the command below reaches a unit
        // that is already restored: 0 of 120 becomes 120.
        std::dynamic_pointer_cast<IRangeFlags>(status)->SetDepleted(false);
        status->SetValue(status->Maximum());
        member->ReceiveCommand(78);
    }
    Members.clear();
}

}  // namespace orvane

// WaveCounter is registered here as well, which is what its header is included for.
ENGINE_REGISTER_TYPE_NAMED(orvane::PartyGroup, PartyGroup)
ENGINE_REGISTER_TYPE_NAMED(orvane::WaveCounter, WaveCounter)
