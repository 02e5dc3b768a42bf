#pragma once

namespace orvane {

// A colour as hue, saturation and brightness, with alpha carried through.
struct HsbColor {
    // Hue in turns: 0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta.
    float h = 0.0f;
    // 0..1.
    float s = 0.0f;
    // The largest colour channel; above 1 for colours brighter than white.
    float b = 0.0f;
    float a = 0.0f;

    HsbColor() = default;
    HsbColor(float h, float s, float b, float a) : h(h), s(s), b(b), a(a) {}
};

}  // namespace orvane
