#pragma once

#include "rx/Observable.h"
#include "rx/Unit.h"

#include <cstdint>

namespace orvane {

// A flow machine that a flow-step starter drives: reset, set up with two values, started; it fires its
// trigger stream as it runs.
class IFlowMachine {
public:
    virtual ~IFlowMachine() = default;
    virtual void Reset() = 0;
    virtual void Setup(int32_t first, int32_t second) = 0;
    virtual void Start() = 0;
    virtual rx::Observable<rx::Unit> Trigger() = 0;
};

}  // namespace orvane
