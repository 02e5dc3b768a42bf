#pragma once

#include "engine/core/Coroutine.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The landing dip: an offset that goes from 0 to the amount and back over twice the duration,
// stepped once per physics update.
class LerpBob {
public:
    float Duration = 0.2f;
    float Amount = 0.1f;

    float Offset() const { return offset_; }
    engine::Coroutine DoBobCycle();

    static void DescribeFields(engine::Fields<LerpBob>& f) {
        f("Duration", &LerpBob::Duration)("Amount", &LerpBob::Amount);
    }

private:
    float offset_ = 0.0f;
};

}  // namespace orvane
