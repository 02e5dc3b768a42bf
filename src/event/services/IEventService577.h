#pragma once

namespace orvane {

// The event scripts' minigame service (the dice and reel games).
class IEventService577 {
public:
    virtual ~IEventService577() = default;
};

// The same service under its descriptive name.
using IEventMinigameService = IEventService577;

}  // namespace orvane
