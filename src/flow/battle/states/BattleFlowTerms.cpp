/*
 * Shared helpers through which the battle states query and command units. The single-unit helpers
 * accept an empty reference and then do nothing or report false or 0, so the group helpers can
 * pass list entries on unchecked. Holding builds on stopping: it sets the unit's flags and then
 * stops its AI. No state is kept here; effects land on the units, the player's controller or the
 * area's zones.
 */
#include "flow/battle/states/BattleFlowTerms.h"

#include "character/ai/AiNavigationController.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/area/AreaDefinitionAsset.h"
#include "flow/IFlowContext.h"
#include "field/area/AreaBarrier.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/PlayerUnitHolder.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"

#include "engine/math/Vector2.h"

namespace orvane {

bool BattleFlowTerms::IsIdle(const CharacterBase& character) {
    const std::int32_t state = character.CurrentStateId();
    // State ids 9 and 10 give true, 0 and 77 give false. PostureCommand is also 9, but it is a
    // command number and is not compared here.
    return state == PostureStateA || state == PostureStateB;
}

void BattleFlowTerms::StopUnit(CharacterBase& character) { character.ReceiveMoveInput(engine::Vector2(0.0f, 0.0f)); }

void BattleFlowTerms::StopAi(const engine::Ref<CharacterBase>& unit) {
    if (!unit || !unit->Components) return;
    // The AI controller is reachable only through a StatusSetup component; with another component
    // type the cast yields null and the unit is left as it is.
    const auto* extended = dynamic_cast<const StatusSetup*>(unit->Components->Component.get());
    if (extended && extended->AiController) extended->AiController->SetControlFlags(false);
}

void BattleFlowTerms::HoldUnit(const engine::Ref<CharacterBase>& unit) {
    if (!unit) return;
    unit->LocomotionFlag = false;
    // The flag stays set until something clears it; for the player, BattleEndState does so when
    // the close begins.
    unit->HoldFlag = true;
    StopAi(unit);
}

bool BattleFlowTerms::IsGated(const engine::Ref<CharacterBase>& unit) { return unit && BattleUnits::IsGated(unit); }

bool BattleFlowTerms::IsAtMinimum(const engine::Ref<CharacterBase>& unit) {
    if (!unit) return false;
    // A missing status, or one that does not implement IRangeFlags, casts to null and counts as
    // not at the minimum.
    const auto flags = std::dynamic_pointer_cast<IRangeFlags>(BattleUnits::Status(unit));
    return flags && flags->IsAtMinimum();
}

std::int32_t BattleFlowTerms::Hp(const engine::Ref<CharacterBase>& unit) {
    if (!unit) return 0;
    const auto status = BattleUnits::Status(unit);
    return status ? status->CurrentValue() : 0;
}

bool BattleFlowTerms::IsBossCase(IFlowContext& context) {
    return context.GetSecondUnit() && !context.GetPhaseTable().Option7() && !GameState::IsQuestActive;
}

void BattleFlowTerms::StopAllAi(IFlowContext& context) {
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits())) StopAi(unit);
    // Iterates over a copy, so a change to Members while a unit is being stopped cannot invalidate
    // the loop.
    for (const auto& member : std::vector(context.GetPartyGroup().Members)) StopAi(member);
}

void BattleFlowTerms::HoldAll(IFlowContext& context) {
    for (const auto& unit : IFlowContext::UnitList(context.GetUnits())) HoldUnit(unit);
    for (const auto& member : std::vector(context.GetPartyGroup().Members)) HoldUnit(member);
}

void BattleFlowTerms::ReselectTarget(IFlowContext& context) {
    const auto& controller = context.GetPlayerHolder().Controller;
    // Does nothing while no controller is bound to the player holder.
    if (controller) controller->SelectNearestCandidate();
}

void BattleFlowTerms::EnableAreaBarriers() {
    const auto area = GlobalGameState::CurrentArea();
    if (!area) return;
    for (const auto& zone : area->Zones)
        if (zone) zone->SetColliderEnabled(true);
}

}  // namespace orvane
