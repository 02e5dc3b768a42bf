#pragma once

#include "event/EmptyEventStep.h"
#include "event/IEventStep.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The event scripts' minigame service (the dice and reel games).
class IEventService577 {
public:
    virtual ~IEventService577() = default;

    // The reel game.
    // Waits for the HUD's sequence, then starts the reel game with the table key; a skip does not
    // end it.
    virtual std::shared_ptr<IEventStep> StartReelGame(std::int32_t /*tableKey*/) { return EmptyEventStep::Instance(); }
};

// The same service under its descriptive name.
using IEventMinigameService = IEventService577;

}  // namespace orvane
