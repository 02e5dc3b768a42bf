#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace orvane {

class HighlightEffect;

// Orders effects for a camera, farthest first: by squared distance to cameraPosition plus each
// effect's sortTieBreak.
class HighlightDistanceComparer {
public:
    engine::Vector3 cameraPosition;

    // -1 when a is farther than b, 1 when nearer, 0 otherwise.
    int32_t Compare(const HighlightEffect& a, const HighlightEffect& b) const;
};

}  // namespace orvane
