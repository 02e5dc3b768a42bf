/*
 * Writes a slider's range fields directly, then corrects the value silently only if it fell
 * outside.
 */
#include "foundation/core/objects/UiUtil.h"

#include "ui/Slider.h"

namespace orvane {

void UiUtil::SetSliderRange(ui::Slider& slider, float min, float max) {
  if (min == slider.minValue() && max == slider.maxValue()) return;
  const float v = slider.value();
  slider.WriteRangeFields(min, max);
  // A value of 7 with a new range of 8 to 12 becomes 8; with 0 to 5 it becomes 5.
  const float next = min > v ? min : (max < v ? max : v);
  if (next != v) slider.SetValueWithoutNotify(next);
}

void UiUtil::SetSliderMin(ui::Slider& slider, float min) {
  if (min == slider.minValue()) return;
  const float v = slider.value();
  slider.WriteRangeFields(min, slider.maxValue());
  if (v < min) slider.SetValueWithoutNotify(min);
}

void UiUtil::SetSliderMax(ui::Slider& slider, float max) {
  if (max == slider.maxValue()) return;
  // Read before the range changes, so the test below uses the value held under the old limits.
  const float v = slider.value();
  slider.WriteRangeFields(slider.minValue(), max);
  if (v > max) slider.SetValueWithoutNotify(max);
}

}  // namespace orvane
