/*
 * Stores one corner and a signed size, and works out edges, containment and overlap from them on
 * each call. The edge setters rewrite the size and, for the minimum edges, the corner too, so the
 * order in which they are called matters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

// Axis-aligned integer rectangle from (x, y) with a width and height. xMin/xMax (yMin/yMax) are
// the smaller and larger edge even for a negative size. Contains includes the minimum edges and
// excludes the maximum ones. Equality is exact.
class RectInt {
public:
    constexpr RectInt() = default;
    constexpr RectInt(int32_t x, int32_t y, int32_t width, int32_t height)
        : x_(x), y_(y), width_(width), height_(height)
    {
    }
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y)
    {
    }

    static constexpr RectInt zero() { return {}; }

    int32_t x() const { return x_; }
    void set_x(int32_t value) { x_ = value; }
    int32_t y() const { return y_; }
    void set_y(int32_t value) { y_ = value; }
    int32_t width() const { return width_; }
    void set_width(int32_t value) { width_ = value; }
    int32_t height() const { return height_; }
    void set_height(int32_t value) { height_ = value; }

    Vector2Int position() const { return {x_, y_}; }
    void set_position(Vector2Int value)
    {
        x_ = value.x;
        y_ = value.y;
    }
    Vector2Int size() const { return {width_, height_}; }
    void set_size(Vector2Int value)
    {
        width_ = value.x;
        height_ = value.y;
    }
    // Dividing by 2.0f keeps the half: x 0 with width 5 gives 2.5.
    Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }

    // With a negative width x_ is the larger edge: x 5 and width -3 give xMin 2 and xMax 5.
    int32_t xMin() const { return Mathf::Min(x_, x_ + width_); }
    void set_xMin(int32_t value)
    {
        // Must be read before x_ changes, because xMax() depends on it. For 2..5, set_xMin(4)
        // leaves width 1, while set_xMin(7) gives width -2.
        const int32_t oldXMax = xMax();
        x_ = value;
        width_ = oldXMax - x_;
    }
    int32_t yMin() const { return Mathf::Min(y_, y_ + height_); }
    void set_yMin(int32_t value)
    {
        const int32_t oldYMax = yMax();
        y_ = value;
        height_ = oldYMax - y_;
    }
    int32_t xMax() const { return Mathf::Max(x_, x_ + width_); }
    // Measured from x_, so a value below x_ makes the width negative.
    void set_xMax(int32_t value) { width_ = value - x_; }
    int32_t yMax() const { return Mathf::Max(y_, y_ + height_); }
    void set_yMax(int32_t value) { height_ = value - y_; }

    Vector2Int min() const { return {xMin(), yMin()}; }
    void set_min(Vector2Int value)
    {
        set_xMin(value.x);
        set_yMin(value.y);
    }
    Vector2Int max() const { return {xMax(), yMax()}; }
    void set_max(Vector2Int value)
    {
        set_xMax(value.x);
        set_yMax(value.y);
    }

    void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition)
    {
        // The minimum goes first so that set_max measures from the new corner. Moving 10..12 to
        // 0..4 passes through 0..12; in the reverse order the old x of 10 would survive as the
        // maximum edge.
        set_min(minPosition);
        set_max(maxPosition);
    }
    // Shrinks this rectangle to lie within bounds.
    void ClampToBounds(RectInt bounds);

    bool Contains(Vector2Int position) const
    {
        // The edges are already ordered, so negative sizes work here, and a zero width or height
        // contains nothing.
        return position.x >= xMin() && position.y >= yMin() && position.x < xMax() && position.y < yMax();
    }
    // Edges that only touch do not overlap.
    bool Overlaps(RectInt other) const
    {
        // A zero-width rectangle strictly inside another still overlaps it, although it contains
        // no point.
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
    }

    // "(x:0, y:0, width:1, height:1)".
    std::string ToString() const;

    // Compares the stored fields, so x 5 with width -3 differs from x 2 with width 3 though both
    // span 2..5.
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace engine
