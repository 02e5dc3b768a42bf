#pragma once

#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// A volume of an area, spawned into the scene's area volumes; placed characters name theirs by Id.
struct AreaVolumeEntry {
    int32_t Id = 0;
    engine::Vector3 Position;
    // Euler degrees; Y cut to a whole number is the spawned volume's heading.
    engine::Vector3 Rotation;
    // The size of the volume's box collider.
    engine::Vector3 Size;

    static void DescribeFields(engine::Fields<AreaVolumeEntry>& f) {
        using E = AreaVolumeEntry;
        f("Id", &E::Id)("Position", &E::Position)("Rotation", &E::Rotation)("Size", &E::Size);
    }
};

}  // namespace orvane
