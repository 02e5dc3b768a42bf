#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

namespace orvane {

// The service of the context's first unnamed slot; no command calls it.
class IEventServiceSlotA : public IEventServiceDisposal {
public:
    virtual ~IEventServiceSlotA() = default;
};

}  // namespace orvane
