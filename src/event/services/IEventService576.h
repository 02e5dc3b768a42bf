#pragma once

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <memory>

namespace orvane {

// The event scripts' ending service. An operation left out by an implementation answers the empty
// step.
class IEventService576 {
public:
    virtual ~IEventService576() = default;

    // ---- The ending chain ----
    // Leaves the field for the scene that holds the ending; busy for the whole scene switch.
    virtual std::shared_ptr<IEventStep> LeaveToFixedScene() { return EmptyEventStep::Instance(); }
    // Shows the ending sequence with its fade-in; busy while it shows.
    virtual std::shared_ptr<IEventStep> ShowEnding() { return EmptyEventStep::Instance(); }
    // Plays the ending sequence's animation once; completing the step jumps it to its end.
    virtual std::shared_ptr<IEventStep> PlayEndingAnimation() { return EmptyEventStep::Instance(); }
};

// The same service under its descriptive name.
using IEventEndingService = IEventService576;

}  // namespace orvane
