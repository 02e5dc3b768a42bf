/*
 * Defines two RGBA value types that convert into each other implicitly: Color for arithmetic on
 * floats and Color32 for compact bytes. The small operations are inline here. Color arithmetic
 * acts on alpha as well as on the colour channels and does not clamp, so results may leave [0, 1]
 * until a clamping function or a conversion to Color32 limits them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// RGBA colour of floats, usually in [0, 1]. Equality is approximate, as for Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is fully transparent, equal to clear() and not to black(), whose alpha is
    // 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure mix of red and green: green is about 0.92 and blue slightly above 0.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Throws std::out_of_range unless index is 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    // The weights add up to 1, so white gives about 1 and pure green 0.587. The channels are used
    // as stored, without a gamma conversion.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Colour channels converted from gamma (sRGB) to linear space and back; alpha unchanged.
    Color linear() const;
    Color gamma() const;
    // Alpha is left out, so opaque black gives 0.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.4 with t = 2 gives 0.6.
    static Color LerpUnclamped(Color a, Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // H, S and V in [0, 1].
    static void RGBToHSV(Color rgbColor, float& H, float& S, float& V);
    // Alpha 1; channels clamped to [0, 1] unless hdr.
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);

    // "RGBA(1.000, 0.000, 0.000, 1.000)", invariant culture.
    std::string ToString() const;

    // Adding two opaque colours gives alpha 2, because nothing is limited here.
    friend constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    friend constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend constexpr Color operator*(Color a, float t) { return {a.r * t, a.g * t, a.b * t, a.a * t}; }
    friend constexpr Color operator*(float t, Color a) { return {a.r * t, a.g * t, a.b * t, a.a * t}; }
    // Division by 0 follows the float rules and yields infinities or NaN.
    friend constexpr Color operator/(Color a, float t) { return {a.r / t, a.g / t, a.b / t, a.a / t}; }
    // Compares the squared distance over all four channels, so colours less than about 0.00001
    // apart are equal. Such equality does not chain: a may equal b and b equal c while a differs
    // from c. A NaN channel makes the result false.
    friend constexpr bool operator==(Color lhs, Color rhs)
    {
        const float dr = lhs.r - rhs.r;
        const float dg = lhs.g - rhs.g;
        const float db = lhs.b - rhs.b;
        const float da = lhs.a - rhs.a;
        return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
    }

    Color& operator+=(Color c) { return *this = *this + c; }
    Color& operator-=(Color c) { return *this = *this - c; }
    Color& operator*=(Color c) { return *this = *this * c; }
    Color& operator*=(float t) { return *this = *this * t; }
    Color& operator/=(float t) { return *this = *this / t; }
};

// RGBA colour of bytes. Converts implicitly to and from Color: to a byte, each channel is clamped
// to [0, 1], scaled by 255 and rounded half to even.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Deliberately usable without a cast, but it loses precision: 0.5 becomes 128 and comes back
    // as about 0.502.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // Dividing by 255 maps 255 to exactly 1, and converting the result back restores the same
    // byte.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Throws std::out_of_range unless index is 0..3.
    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    // Channels truncated toward zero.
    static Color32 Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Outside [0, 1] a channel can wrap: from 0 to 200 with t = 2 gives 400, stored as 144.
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    // "RGBA(255, 0, 0, 255)".
    std::string ToString() const;

    // Exact, unlike the comparison of Color: bytes that differ by 1 are unequal.
    friend constexpr bool operator==(Color32 lhs, Color32 rhs) = default;

private:
    // Clamping comes before scaling, so a channel of 1.5 gives 255 instead of a number too large
    // for a byte.
    static uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f)); }
};

}  // namespace engine
