/*
 * Finds the outermost X among the usable exit points on one side of the field.
 */
#include "character/ai/ExitPointSet.h"

#include "engine/core/TypeRegistry.h"

#include <limits>

namespace orvane {

float ExitPointSet::OpenExtremeX(bool largest) const {
    // Starts at the opposite end of the float range, so an open point can replace it.
    float x = largest ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
    for (const ExitPoint& point : Points) {
        if (point.Kind == ExitPoint::ClosedKind || !point.Point) continue;
        const float px = point.Point->position().x;
        if (largest ? px > x : px < x) x = px;
    }
    return x;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ExitPointSet, ExitPointSet)
