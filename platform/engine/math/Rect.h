#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle from (x, y) with a width and height. Setting xMin, yMin or min keeps
// the opposite edge; setting center or position moves the rectangle. Contains includes the
// minimum edges and excludes the maximum ones. Equality is exact.
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float x() const { return x_; }
    void set_x(float value) { x_ = value; }
    float y() const { return y_; }
    void set_y(float value) { y_ = value; }
    float width() const { return width_; }
    void set_width(float value) { width_ = value; }
    float height() const { return height_; }
    void set_height(float value) { height_ = value; }

    Vector2 position() const { return {x_, y_}; }
    void set_position(Vector2 value)
    {
        x_ = value.x;
        y_ = value.y;
    }
    Vector2 size() const { return {width_, height_}; }
    void set_size(Vector2 value)
    {
        width_ = value.x;
        height_ = value.y;
    }
    Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
    void set_center(Vector2 value)
    {
        x_ = value.x - width_ / 2.0f;
        y_ = value.y - height_ / 2.0f;
    }

    float xMin() const { return x_; }
    void set_xMin(float value)
    {
        const float oldXMax = xMax();
        x_ = value;
        width_ = oldXMax - x_;
    }
    float yMin() const { return y_; }
    void set_yMin(float value)
    {
        const float oldYMax = yMax();
        y_ = value;
        height_ = oldYMax - y_;
    }
    float xMax() const { return width_ + x_; }
    void set_xMax(float value) { width_ = value - x_; }
    float yMax() const { return height_ + y_; }
    void set_yMax(float value) { height_ = value - y_; }

    Vector2 min() const { return {xMin(), yMin()}; }
    void set_min(Vector2 value)
    {
        set_xMin(value.x);
        set_yMin(value.y);
    }
    Vector2 max() const { return {xMax(), yMax()}; }
    void set_max(Vector2 value)
    {
        set_xMax(value.x);
        set_yMax(value.y);
    }

    void Set(float x, float y, float width, float height)
    {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
    }

    bool Contains(Vector2 point) const
    {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Uses x and y only. With allowInverse, a negative width or height still contains its points.
    bool Contains(Vector3 point, bool allowInverse) const;
    // Edges that only touch do not overlap.
    bool Overlaps(Rect other) const
    {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    // With allowInverse, negative sizes are flipped before the test.
    bool Overlaps(Rect other, bool allowInverse) const;

    // "(x:0.00, y:0.00, width:1.00, height:1.00)", invariant culture.
    std::string ToString() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

}  // namespace engine
