#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

namespace orvane {

// The service of the context's fourth unnamed slot (the third is IEventService243); no command
// calls it.
class IEventServiceSlotD : public IEventServiceDisposal {
public:
    virtual ~IEventServiceSlotD() = default;
};

}  // namespace orvane
