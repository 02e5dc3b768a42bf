#pragma once

#include <memory>

namespace orvane {

class GameTimer;

// The run's timer manager and world pause as the timed effects reach them, in the hub's slots
// (GlobalGameState::Timers, GlobalGameState::WorldPause); their folder sets the hooks when the
// library loads. Left unset, there is no timer manager and the world runs.
struct EffectTimerHooks {
    // A new timer of the manager; null without a manager.
    using CreateFn = std::shared_ptr<GameTimer>();
    inline static constinit CreateFn* Create = nullptr;
    // Takes the timer out of the manager's list (Remove: neither stopped nor disposed; Release:
    // disposed); false without a manager.
    using TakeFn = bool(GameTimer& timer);
    inline static constinit TakeFn* Remove = nullptr;
    inline static constinit TakeFn* Release = nullptr;
    // A world pause controller exists and holds the world.
    using WorldStoppedFn = bool();
    inline static constinit WorldStoppedFn* WorldStopped = nullptr;
};

}  // namespace orvane
