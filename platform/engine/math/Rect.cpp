/*
 * Handles rectangles whose width or height may be negative, and formats a Rect as text. Overlaps
 * reorders the edges first, while Contains tests each sign separately.
 */
#include "engine/math/Rect.h"

#include <fmt/format.h>

#include "engine/math/NumberFormat.h"

namespace engine {
namespace {

Rect OrderMinMax(Rect rect)
{
    if (rect.xMin() > rect.xMax()) {
        // set_xMin keeps the far edge, so the old minimum must be saved first. With x 5 and width
        // -3, set_xMin(2) leaves width 0 and set_xMax(5) makes it 3.
        const float temp = rect.xMin();
        rect.set_xMin(rect.xMax());
        rect.set_xMax(temp);
    }
    if (rect.yMin() > rect.yMax()) {
        const float temp = rect.yMin();
        rect.set_yMin(rect.yMax());
        rect.set_yMax(temp);
    }
    return rect;
}

}  // namespace

bool Rect::Contains(Vector3 point, bool allowInverse) const
{
    if (!allowInverse) return Contains(Vector2(point.x, point.y));
    // A negative width keeps x_ as the included edge: x 5 with width -3 contains 5 but not 2.
    const bool xAxis = (width_ < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                       (width_ >= 0.0f && point.x >= xMin() && point.x < xMax());
    const bool yAxis = (height_ < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                       (height_ >= 0.0f && point.y >= yMin() && point.y < yMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(Rect other, bool allowInverse) const
{
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

std::string Rect::ToString() const
{
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", FormatFixed(x_, 2), FormatFixed(y_, 2),
                       FormatFixed(width_, 2), FormatFixed(height_, 2));
}

}  // namespace engine
