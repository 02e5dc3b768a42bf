#pragma once

#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// One platform's tint: whether it applies and its colour.
struct TintSetting {
    bool Enabled = false;
    engine::Color Color = engine::Color::white();

    static void DescribeFields(engine::Fields<TintSetting>& f) {
        f("Enabled", &TintSetting::Enabled)("Color", &TintSetting::Color);
    }
};

}  // namespace orvane
