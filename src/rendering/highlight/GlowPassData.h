#pragma once

#include "engine/math/Color.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// One offset glow pass: how far it reaches (a factor of the glow width), its alpha and colour.
struct GlowPassData {
    float offset = 0.0f;
    float alpha = 0.0f;
    engine::Color color;

    static void DescribeFields(engine::Fields<GlowPassData>& f);
    friend bool operator==(const GlowPassData&, const GlowPassData&) = default;
};

}  // namespace orvane
