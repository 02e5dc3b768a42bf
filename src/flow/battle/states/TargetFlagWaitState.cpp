/*
 * Polls the context's quest tracker and sends BattleOver once its target flag is set; without a
 * tracker it keeps waiting.
 */
#include "flow/battle/states/TargetFlagWaitState.h"

#include "flow/IFlowContext.h"
#include "presentation/hud/QuestTrackerHud.h"

namespace orvane {

void TargetFlagWaitState::Update() {
    const auto tracker = Owner().Context->GetQuestTracker();
    if (tracker && tracker->GetTargetFlag()) Machine().SendEvent(BattleFlowEvent::BattleOver);
}

}  // namespace orvane
