#pragma once

#include "engine/serialization/Fields.h"

namespace orvane {

// Eight tuning values with their defaults, in order; the seventh is left at 0.
struct DefaultsRecordA {
    float Value1 = 0.2f;
    float Value2 = 1.0f;
    float Value3 = 5.0f;
    float Value4 = 5.0f;
    float Value5 = 0.5f;
    float Value6 = 1.0f;
    float Value7 = 0.0f;
    float Value8 = 1.0f;

    static void DescribeFields(engine::Fields<DefaultsRecordA>& f) {
        using C = DefaultsRecordA;
        f("Value1", &C::Value1)("Value2", &C::Value2)("Value3", &C::Value3)("Value4", &C::Value4)("Value5", &C::Value5)(
            "Value6", &C::Value6)("Value7", &C::Value7)("Value8", &C::Value8);
    }
};

}  // namespace orvane
