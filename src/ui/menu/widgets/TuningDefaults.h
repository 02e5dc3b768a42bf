/*
 * Holds a flat set of numbers as a component, with no logic of its own: the initializers give the
 * starting values and DescribeFields lists each one by name.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Ten tuning values with their defaults; the last two are read through getters.
class TuningDefaults : public engine::MonoBehaviour {
public:
    float Value1 = 0.5f;
    float Value2 = 40.0f;
    float Value3 = 0.2f;
    float Value4 = 1.0f;
    float Value5 = 0.6f;
    float Value6 = 1.0f;
    int32_t Count1 = 1;
    int32_t Count2 = 1;
    // Numbered by its place: the two counts above stand seventh and eighth.
    float Value9 = 1.0f;
    float Value10 = 1.0f;

    float GetValue9() const { return Value9; }
    float GetValue10() const { return Value10; }

    // A new member has to be added here as well to be listed.
    static void DescribeFields(engine::Fields<TuningDefaults>& f) {
        f("Value1", &TuningDefaults::Value1)("Value2", &TuningDefaults::Value2)("Value3", &TuningDefaults::Value3)(
            "Value4", &TuningDefaults::Value4)("Value5", &TuningDefaults::Value5)("Value6", &TuningDefaults::Value6)(
            "Count1", &TuningDefaults::Count1)("Count2", &TuningDefaults::Count2)("Value9", &TuningDefaults::Value9)(
            "Value10", &TuningDefaults::Value10);
    }
};

}  // namespace orvane
