#pragma once

#include <optional>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The cross-section of a tube trail, in units of the trail width: x runs along the strip's side,
// y along its tangent. A profile that is missing becomes a circle of 8 segments when enabled.
class TrailShape : public engine::ScriptableObject {
public:
    std::optional<std::vector<engine::Vector2>> points;

    void OnEnable() override;

    // k + 1 points around the unit circle; the last repeats the first, so the seam gets its own
    // texture coordinate.
    void MakeCircle(int segments);
    // Profile points minus one.
    int SegmentCount() const;

    // The truncated value, pulled to the nearest multiple of step within threshold (the lower
    // multiple first); step below 1 snaps nothing.
    static int SnapToStep(float value, int step, int threshold);

    static void DescribeFields(engine::Fields<TrailShape>& f) { f("points", &TrailShape::points); }
};

}  // namespace orvane
