#pragma once

#include "event/IEventStep.h"

#include <memory>

namespace orvane {

// The ending service's animation operation, beside IEventService576: an ending service that can
// play the ending's animation implements it too, and the command reaches it through the slot.
class IEventEndingAnimation {
public:
    virtual ~IEventEndingAnimation() = default;

    // Plays the ending sequence's animation once; completing the step jumps it to its end.
    virtual std::shared_ptr<IEventStep> PlayEndingAnimation() = 0;
};

}  // namespace orvane
