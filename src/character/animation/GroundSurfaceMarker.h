#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// Marks a ground object with the surface whose footstep sound plays on it.
class GroundSurfaceMarker : public engine::MonoBehaviour {
public:
    int32_t SurfaceId = 0;

    static void DescribeFields(engine::Fields<GroundSurfaceMarker>& f) { f("SurfaceId", &GroundSurfaceMarker::SurfaceId); }
};

}  // namespace orvane
