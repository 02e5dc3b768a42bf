/*
 * Sets up and moves gauge sliders, with the slider itself as the key under which its tweens are
 * found and killed.
 */
#include "ui/hud/gauges/StatusGaugeTweens.h"

#include "tween/DOTween.h"

namespace orvane {

void StatusGaugeTweens::SetUnitRange(const engine::Ref<ui::Slider>& slider) {
    if (!slider) return;
    slider->set_minValue(0.0f);
    slider->set_maxValue(1.0f);
}

void StatusGaugeTweens::Set(const engine::Ref<ui::Slider>& slider, float value) {
    if (!slider) return;
    // A tween left running would overwrite the new value on its next update.
    tween::DOTween::Kill(slider.get());
    slider->set_value(value);
}

void StatusGaugeTweens::To(const engine::Ref<ui::Slider>& slider, float value, float seconds, tween::Ease ease) {
    if (!slider) return;
    ui::Slider* target = slider.get();
    tween::DOTween::Kill(target);
    auto valueTween = tween::DOTween::To([target] { return target->value(); },
                                         [target](float v) { target->set_value(v); }, value, seconds);
    // Without this target the kill calls would not find the tween, and two could drive one slider.
    valueTween->SetTarget(target)->SetEase(ease);
    valueTween->WatchObject(target);
}

}  // namespace orvane
