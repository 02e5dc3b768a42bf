/*
 * Does whole-number 2D arithmetic whose results can be compared exactly and used as hash keys.
 * Operands are passed and returned by value, and the compound operators are built on the binary
 * ones, so each formula lives in one place. Floats enter when a length is taken or through the
 * implicit conversion to Vector2. Coming back from Vector2 means choosing floor, ceiling or
 * rounding by name.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Two-component integer vector with exact equality. Converts implicitly to Vector2.
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x, int32_t y) : x(x), y(y) {}
    // A float holds integers exactly up to 16777216; beyond that a component may be rounded, so
    // 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Throws std::out_of_range unless index is 0 or 1.
    int32_t& operator[](int index);
    int32_t operator[](int index) const;

    void Set(int32_t newX, int32_t newY)
    {
        x = newX;
        y = newY;
    }

    // Computed in int32_t, so the sum of squares must stay in its range: (30000, 30000) gives
    // 1800000000, which fits, while (40000, 40000) would need 3200000000.
    constexpr int32_t sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Clamps each component into [min, max].
    void Clamp(Vector2Int min, Vector2Int max)
    {
        // The lower bound is applied last, so min wins if the bounds are crossed. With bounds 0
        // and 10, an x of 12 becomes 10 and an x of -3 becomes 0.
        x = Mathf::Max(min.x, Mathf::Min(max.x, x));
        y = Mathf::Max(min.y, Mathf::Min(max.y, y));
    }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    // Each axis is chosen separately, so the result can differ from both inputs: (1, 5) and (3, 2)
    // give (1, 2).
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Floor goes toward negative infinity, unlike a cast: -1.5 becomes -2, not -1.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    // Halves to even.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    // "(1, 2)".
    std::string ToString() const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int32_t b) { return {a.x * b, a.y * b}; }
    friend constexpr Vector2Int operator*(int32_t a, Vector2Int b) { return {a * b.x, a * b.y}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int32_t b) { return {a.x / b, a.y / b}; }
    // No silent truncation of a float factor: convert to Vector2 first.
    template <std::floating_point F> friend Vector2Int operator*(Vector2Int, F) = delete;
    template <std::floating_point F> friend Vector2Int operator*(F, Vector2Int) = delete;
    template <std::floating_point F> friend Vector2Int operator/(Vector2Int, F) = delete;
    // Memberwise and exact, which keeps it consistent with the std::hash specialization below.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
    Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
    Vector2Int& operator*=(int32_t d) { return *this = *this * d; }
    Vector2Int& operator/=(int32_t d) { return *this = *this / d; }
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept
    {
        // Packs x into the high 32 bits and y into the low 32, so distinct vectors give distinct
        // 64-bit keys. The casts through uint32_t stop sign extension: without them y = -1 would
        // set the high bits too and wipe out x.
        return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                     static_cast<uint32_t>(v.y));
    }
};
