/*
 * Clips an integer rectangle to bounds and formats it as text.
 */
#include "engine/math/RectInt.h"

#include <fmt/format.h>

namespace engine {

void RectInt::ClampToBounds(RectInt bounds)
{
    // Both corners are computed before any field changes, since the edges derive from the fields.
    // Clamping 0..10 to 4..20 gives 4..10; a disjoint 0..2 collapses to width 0 at 4.
    const Vector2Int lower(Mathf::Max(Mathf::Min(bounds.xMax(), xMin()), bounds.xMin()),
                           Mathf::Max(Mathf::Min(bounds.yMax(), yMin()), bounds.yMin()));
    const Vector2Int upper(Mathf::Min(Mathf::Max(bounds.xMin(), xMax()), bounds.xMax()),
                           Mathf::Min(Mathf::Max(bounds.yMin(), yMax()), bounds.yMax()));
    x_ = lower.x;
    y_ = lower.y;
    width_ = upper.x - lower.x;
    height_ = upper.y - lower.y;
}

std::string RectInt::ToString() const
{
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", x_, y_, width_, height_);
}

}  // namespace engine
