#pragma once

#include "engine/serialization/Fields.h"

namespace orvane {

// The rigid-body walker's ground probe: how far below the capsule ground still counts, how far it
// looks for ground to stick to after walking off a step, air control and the probe sphere's shrink.
class WalkerGroundTuning {
public:
    float GroundCheckDistance = 0.01f;
    float StickToGroundDistance = 0.5f;
    float SlowDownRate = 20.0f;
    bool AirControl = false;
    float ShellOffset = 0.0f;  // the probe sphere's radius is the capsule's × (1 - ShellOffset)

    static void DescribeFields(engine::Fields<WalkerGroundTuning>& f) {
        using C = WalkerGroundTuning;
        f("GroundCheckDistance", &C::GroundCheckDistance)("StickToGroundDistance", &C::StickToGroundDistance)(
            "SlowDownRate", &C::SlowDownRate)("AirControl", &C::AirControl)("ShellOffset", &C::ShellOffset);
    }
};

}  // namespace orvane
