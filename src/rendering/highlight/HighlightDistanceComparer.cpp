/*
 * Ranks two effects by a float key worked out afresh on each call, so a sorted list goes stale
 * once the camera or an effect moves.
 */
#include "rendering/highlight/HighlightDistanceComparer.h"

#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/Transform.h"

namespace orvane {

namespace {

float SortDistance(const engine::Vector3& from, const HighlightEffect& e) {
    const engine::Transform* t = e.transformPtr();
    const engine::Vector3 d = (t ? t->position() : engine::Vector3::zero()) - from;
    // The tie-break counts in squared units: 1 puts distance 3 (9 + 1) beyond 3.1 (9.61).
    return d.x * d.x + d.y * d.y + d.z * d.z + e.sortTieBreak;
}

}  // namespace

int32_t HighlightDistanceComparer::Compare(const HighlightEffect& a, const HighlightEffect& b) const {
    const float da = SortDistance(cameraPosition, a);
    const float db = SortDistance(cameraPosition, b);
    if (da > db) return -1;
    if (da < db) return 1;
    return 0;
}

}  // namespace orvane
