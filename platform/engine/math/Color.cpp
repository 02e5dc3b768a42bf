/*
 * Holds the longer parts of the two colour types: channel access by index, conversions between RGB
 * and HSV and between gamma and linear space, byte interpolation and text output. RGBToHSV picks
 * the dominant channel and leaves the arithmetic to a helper, and Color32 blends its channels
 * through LerpByte.
 */
#include "engine/math/Color.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/NumberFormat.h"
#include "engine/math/detail/VectorOps.h"

namespace engine {
namespace {

// Pointers to members in index order, so indexing does not depend on how the fields lie in memory.
constexpr float Color::* kColorComponents[] = {&Color::r, &Color::g, &Color::b, &Color::a};
constexpr uint8_t Color32::* kColor32Components[] = {&Color32::r, &Color32::g, &Color32::b, &Color32::a};

// The offset 0, 2 or 4 places the dominant channel on a wheel of six sectors, and the other two
// shift the hue by at most one sector. For (1, 0, 0.5) the shift is -0.5, which becomes -0.083 and
// wraps to 0.917.
void RGBToHSVHelper(float offset, float dominant, float colorOne, float colorTwo, float& H, float& S, float& V)
{
    V = dominant;
    // Black has no hue or saturation, and this return avoids dividing by V.
    if (V == 0.0f) {
        S = 0.0f;
        H = 0.0f;
        return;
    }
    const float smallest = Mathf::Min(colorOne, colorTwo);
    const float diff = V - smallest;
    if (diff != 0.0f) {
        S = diff / V;
        H = offset + (colorOne - colorTwo) / diff;
    } else {
        S = 0.0f;
        H = offset + (colorOne - colorTwo);
    }
    H /= 6.0f;
    if (H < 0.0f) H += 1.0f;
}

// Truncates toward zero and wraps into a byte, as a plain integer cast does.
uint8_t LerpByte(uint8_t a, uint8_t b, float t)
{
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // Written as a negated range test so that NaN is caught too; casting such a value to int32_t
    // would be undefined.
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
    return static_cast<uint8_t>(static_cast<int32_t>(v));
}

}  // namespace

float& Color::operator[](int index)
{
    return detail::Component(*this, index, kColorComponents, "Color");
}

float Color::operator[](int index) const
{
    return detail::Component(*this, index, kColorComponents, "Color");
}

Color Color::linear() const
{
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const
{
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(Color rgbColor, float& H, float& S, float& V)
{
    // Strict comparisons send ties to a later branch: yellow (1, 1, 0) is treated as red-dominant
    // and gets hue 1/6, and greys get hue 0.
    if (rgbColor.b > rgbColor.g && rgbColor.b > rgbColor.r)
        RGBToHSVHelper(4.0f, rgbColor.b, rgbColor.r, rgbColor.g, H, S, V);
    else if (rgbColor.g > rgbColor.r)
        RGBToHSVHelper(2.0f, rgbColor.g, rgbColor.b, rgbColor.r, H, S, V);
    else
        RGBToHSVHelper(0.0f, rgbColor.r, rgbColor.g, rgbColor.b, H, S, V);
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr)
{
    if (S == 0.0f) return {V, V, V, 1.0f};
    if (V == 0.0f) return black();
    // Splits the hue into a sector and a fraction t. H = 0.25 with S = V = 1 gives sector 1 and t
    // = 0.5, so q = 0.5 and the colour is (0.5, 1, 0).
    const float scaled = H * 6.0f;
    const float sector = Mathf::Floor(scaled);
    const float t = scaled - sector;
    const float p = V * (1.0f - S);
    const float q = V * (1.0f - S * t);
    const float u = V * (1.0f - S * (1.0f - t));
    Color c = black();
    // Hues outside [0, 1) wrap around the colour wheel.
    const float wrapped = Mathf::Repeat(sector, 6.0f);
    // A NaN or infinite hue has no valid int value, so it is sent to sector 0 before the cast.
    switch (std::isfinite(wrapped) ? static_cast<int>(wrapped) : 0) {
    case 0: c = {V, u, p, 1.0f}; break;
    case 1: c = {q, V, p, 1.0f}; break;
    case 2: c = {p, V, u, 1.0f}; break;
    case 3: c = {p, q, V, 1.0f}; break;
    case 4: c = {u, p, V, 1.0f}; break;
    default: c = {V, p, q, 1.0f}; break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

std::string Color::ToString() const
{
    return fmt::format("RGBA({}, {}, {}, {})", FormatFixed(r, 3), FormatFixed(g, 3), FormatFixed(b, 3),
                       FormatFixed(a, 3));
}

uint8_t& Color32::operator[](int index)
{
    return detail::Component(*this, index, kColor32Components, "Color32");
}

uint8_t Color32::operator[](int index) const
{
    return detail::Component(*this, index, kColor32Components, "Color32");
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t)
{
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::string Color32::ToString() const
{
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}

}  // namespace engine
