#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A zone box of an area: the zone that registers n-th takes the size of the n-th box.
struct AreaBoxEntry {
    engine::Vector3 Position;
    // Euler degrees; Y cut to a whole number is the spawned box's heading.
    engine::Vector3 Rotation;
    engine::Vector3 Size;

    static void DescribeFields(engine::Fields<AreaBoxEntry>& f) {
        using E = AreaBoxEntry;
        f("Position", &E::Position)("Rotation", &E::Rotation)("Size", &E::Size);
    }
};

}  // namespace orvane
