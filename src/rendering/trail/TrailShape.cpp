/*
 * Supplies the default circular profile of a tube trail and a helper that snaps numbers to a step;
 * a profile that is present, even an empty one, is kept on enabling.
 */
#include "rendering/trail/TrailShape.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace orvane {

void TrailShape::OnEnable() {
    if (points) return;
    points.emplace();
    MakeCircle(8);
}

void TrailShape::MakeCircle(int segments) {
    if (!points) points.emplace();
    points->clear();
    if (segments < 1) return;  // no circle of no segments
    const float step = 6.2831855f / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        const float angle = static_cast<float>(i) * step;
        points->emplace_back(std::cos(angle), std::sin(angle));
    }
}

// A missing profile and an empty one both give -1.
int TrailShape::SegmentCount() const { return points ? static_cast<int>(points->size()) - 1 : -1; }

int TrailShape::SnapToStep(float value, int step, int threshold) {
    const int v = static_cast<int>(value);
    if (step < 1) return v;
    // Floor, unlike truncation, stays below negative values: for -3 with step 10 and threshold 4,
    // g is -10, 7 away, so the upper multiple 0, 3 away, is chosen.
    const int g = static_cast<int>(std::floor(value / static_cast<float>(step))) * step;
    if (v - g < threshold) return g;
    if (g + step - v < threshold) return g + step;
    return v;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TrailShape, TrailShape)
