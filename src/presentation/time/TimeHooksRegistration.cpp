/*
 * Connects the hooks of the global hub and of the timed effects to the timer manager and the world
 * pause controller. Initialising a namespace-scope constant runs the lambda that sets them, so no
 * call is needed. The effect hooks look their service up on each use and so follow whatever the
 * hub holds then.
 */
#include "foundation/character/EffectTimerHooks.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/GlobalGameStateFactories.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include <memory>

namespace orvane {
namespace {

// The hub makes the run's timer manager and the world pause controller through these; the timed
// effects reach both through the hub's slots.
const bool timeHooksRegistered = [] {
    GlobalGameStateFactories::Timers = [] { return std::make_shared<TimerManager>(); };
    GlobalGameStateFactories::WorldPause = [] { return std::make_shared<WorldPauseController>(); };
    EffectTimerHooks::Create = []() -> std::shared_ptr<GameTimer> {
        const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
        return timers ? timers->CreateTimer() : nullptr;
    };
    EffectTimerHooks::Remove = [](GameTimer& timer) {
        const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
        // False means there was no manager; true does not prove that the timer was listed, as
        // Remove ignores unknown timers.
        if (!timers) return false;
        timers->Remove(timer);
        return true;
    };
    EffectTimerHooks::Release = [](GameTimer& timer) {
        const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
        if (!timers) return false;
        timers->ReleaseTimer(timer);
        return true;
    };
    EffectTimerHooks::WorldStopped = [] {
        const std::shared_ptr<WorldPauseController> world = GlobalGameState::WorldPause();
        // Without a controller the world counts as running.
        return world && !world->IsRunning();
    };
    return true;
}();

}  // namespace
}  // namespace orvane
