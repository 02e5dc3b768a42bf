#pragma once

#include <memory>

namespace orvane {

class ItemService;
class TimerManager;
class WorldPauseController;

// How the hub makes the objects it creates itself: the item service and the timer manager when it
// initialises, the world pause controller on GetWorldPause. The folders that own these types set the
// factories when the library loads; a factory left unset leaves its slot empty.
struct GlobalGameStateFactories {
    using ItemsFn = std::shared_ptr<ItemService>();
    inline static constinit ItemsFn* Items = nullptr;
    using TimersFn = std::shared_ptr<TimerManager>();
    inline static constinit TimersFn* Timers = nullptr;
    using WorldPauseFn = std::shared_ptr<WorldPauseController>();
    inline static constinit WorldPauseFn* WorldPause = nullptr;
};

}  // namespace orvane
