#pragma once

namespace ui {
class Slider;
}

namespace orvane {

// Range changes of a UI slider without the slider's own notifications (the options screen's sliders).
class UiUtil {
 public:
  // Sets both ends; a value outside the new range moves to the nearer end without a change event.
  static void SetSliderRange(ui::Slider& slider, float min, float max);
  static void SetSliderMin(ui::Slider& slider, float min);
  static void SetSliderMax(ui::Slider& slider, float max);
};

}  // namespace orvane
