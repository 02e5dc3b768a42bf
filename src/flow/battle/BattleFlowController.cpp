#include "flow/battle/BattleFlowController.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/ITimer.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void BattleFlowController::Setup(IFlowContext& context) { Context = &context; }

void BattleFlowController::Stop() {
    UpdateSubscription.Dispose();
    UpdateSubscription = {};
    EntryCounter = 0;
    if (PhaseTimer)
        if (const auto timers = GlobalGameState::Timers()) timers->Remove(*PhaseTimer);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleFlowController, BattleFlowController)
