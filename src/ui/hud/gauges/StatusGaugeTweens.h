#pragma once

#include "engine/core/Ref.h"
#include "tween/Ease.h"
#include "ui/Slider.h"

namespace orvane {

// Slider values set or tweened the way the HUD's gauges do it: the slider's running tweens are
// killed first (not completed).
class StatusGaugeTweens {
public:
    // Minimum 0, maximum 1.
    static void SetUnitRange(const engine::Ref<ui::Slider>& slider);
    static void Set(const engine::Ref<ui::Slider>& slider, float value);
    static void To(const engine::Ref<ui::Slider>& slider, float value, float seconds, tween::Ease ease);
};

}  // namespace orvane
