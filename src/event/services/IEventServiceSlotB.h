#pragma once

#include "foundation/scripting/IEventServiceDisposal.h"

namespace orvane {

// The service of the context's second unnamed slot; no command calls it.
class IEventServiceSlotB : public IEventServiceDisposal {
public:
    virtual ~IEventServiceSlotB() = default;
};

}  // namespace orvane
