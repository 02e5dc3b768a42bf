/*
 * Does exact whole-number arithmetic on three components and makes the result usable as a hash
 * key. Operators and helpers work component by component in int32_t and return new values; Set,
 * Clamp, the compound operators and writes through the index operator change the object itself.
 * Lengths are summed as integers and turned into float just before the square root. Rounding from
 * Vector3 is explicit by function name, whereas the opposite conversion is implicit.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// Three-component integer vector with exact equality. Converts implicitly to Vector3 and
// explicitly to and from Vector2Int.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}
    constexpr Vector3Int(int32_t x, int32_t y) : x(x), y(y), z(0) {}
    // Explicit, so a 2D value does not turn into a 3D one unnoticed; z becomes 0.
    constexpr explicit Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
    // Components beyond 16777216 in size may lose their lowest bits, since a float cannot hold
    // every larger integer.
    constexpr operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z, so (1, 2, 3) and (1, 2, 9) both become (1, 2). Being explicit makes that loss
    // visible at the call.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Throws std::out_of_range unless index is 0, 1 or 2.
    int32_t& operator[](int index);
    int32_t operator[](int index) const;

    void Set(int32_t newX, int32_t newY, int32_t newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    // The whole sum has to fit int32_t: (20000, 20000, 20000) gives 1200000000, which fits, but
    // (30000, 30000, 30000) would need 2700000000.
    constexpr int32_t sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Clamps each component into [min, max].
    void Clamp(Vector3Int min, Vector3Int max)
    {
        // Upper bound first, lower bound second, so min takes precedence if it exceeds max on an
        // axis.
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
        z = Mathf::Max(min.z, Mathf::Min(max.z, z));
    }

    // The subtraction is done in int32_t before any float is involved, so the differences and
    // their squared sum must fit. (1, 2, 3) to (1, 5, 7) gives (0, -3, -4), then 25, then 5.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    // Works per axis, giving the lower corner of the box spanned by a and b; Max gives the upper
    // one.
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3Int FloorToInt(Vector3 v)
    {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Ceiling goes toward positive infinity, so -1.5 becomes -1 and 1.2 becomes 2.
    static Vector3Int CeilToInt(Vector3 v)
    {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Halves to even.
    static Vector3Int RoundToInt(Vector3 v)
    {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // "(1, 2, 3)".
    std::string ToString() const;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Componentwise product, the same as Scale, not a dot or cross product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t b) { return {a.x * b, a.y * b, a.z * b}; }
    friend constexpr Vector3Int operator*(int32_t a, Vector3Int b) { return {a * b.x, a * b.y, a * b.z}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int32_t b) { return {a.x / b, a.y / b, a.z / b}; }
    // No silent truncation of a float factor: convert to Vector3 first.
    template <std::floating_point F> friend Vector3Int operator*(Vector3Int, F) = delete;
    // A float could otherwise convert to the int32_t parameter, turning 0.5f into 0; as an exact
    // match, the deleted template is chosen and compilation stops.
    template <std::floating_point F> friend Vector3Int operator*(F, Vector3Int) = delete;
    template <std::floating_point F> friend Vector3Int operator/(Vector3Int, F) = delete;
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

    Vector3Int& operator+=(Vector3Int v) { return *this = *this + v; }
    Vector3Int& operator-=(Vector3Int v) { return *this = *this - v; }
    Vector3Int& operator*=(int32_t d) { return *this = *this * d; }
    // d must not be zero, as this is integer division. (-7, 7, 4) divided by 2 becomes (-3, 3, 2).
    Vector3Int& operator/=(int32_t d) { return *this = *this / d; }
};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept
    {
        // Three 32-bit components do not fit in one 64-bit key, so they are mixed instead of
        // packed, and distinct vectors may collide.
        std::size_t h = std::hash<int32_t>{}(v.x);
        // Each step feeds the running hash back in through the shifts, which makes component order
        // count. Changing the order of y and z would change the hash values.
        for (int32_t c : {v.y, v.z}) h ^= std::hash<int32_t>{}(c) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};
