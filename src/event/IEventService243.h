#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/IEventStep.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The service of the fourth unnamed slot of the scripts' handler set (ServiceSlotC): one operation
// that returns a step, and one that reports the value the result command stores once that step is
// done. An operation left out by an implementation starts nothing and reports 0.
// By position: 0 Begin, 1 Result.
class IEventService243 : public IEventServiceDisposal {
public:
    virtual ~IEventService243() = default;

    virtual std::shared_ptr<IEventStep> Begin() { return EmptyEventStep::Instance(); }
    virtual std::int32_t Result() { return 0; }
};

}  // namespace orvane
