/*
 * Checks that UiUtil changes a slider's limits and pulls its value inside them without the
 * slider's change event firing. Both tests count events through SliderFixture and expect the count
 * to stay at zero.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "foundation/core/objects/UiUtil.h"
#include "ui/Slider.h"

using namespace engine;
using orvane::UiUtil;

namespace {
struct SliderFixture {
  Ref<ui::Slider> slider;
  int changes = 0;
  SliderFixture(float min, float max, float value) {
    auto go = GameObject::Create("Slider");
    slider = go->AddComponent<ui::Slider>();
    slider->set_minValue(min);
    slider->set_maxValue(max);
    slider->set_value(value);
    // Added after the starting values are set, so the setup is not counted. The listener captures
    // this, so the fixture must not be copied or moved.
    slider->onValueChanged().AddListener([this](float) { ++changes; });
  }
};
}  // namespace

TEST(UiUtil, RangeChangesMoveTheValueWithoutAChangeEvent) {
  SliderFixture f(0, 10, 5);
  UiUtil::SetSliderRange(*f.slider, 10, 20);
  EXPECT_FLOAT_EQ(f.slider->minValue(), 10);
  EXPECT_FLOAT_EQ(f.slider->maxValue(), 20);
  // The old value 5 lies below the new minimum, so it moves to 10.
  EXPECT_FLOAT_EQ(f.slider->value(), 10);
  UiUtil::SetSliderRange(*f.slider, 10, 20);  // the same range: nothing
  UiUtil::SetSliderMin(*f.slider, 15);
  EXPECT_FLOAT_EQ(f.slider->value(), 15);
  UiUtil::SetSliderRange(*f.slider, 0, 100);
  // Widening the range leaves the value at 15; the earlier 5 is not brought back.
  EXPECT_FLOAT_EQ(f.slider->value(), 15);
  UiUtil::SetSliderMax(*f.slider, 5);
  EXPECT_FLOAT_EQ(f.slider->value(), 5);
  EXPECT_EQ(f.changes, 0);
}

TEST(UiUtil, AValueInsideTheNewRangeStays) {
  SliderFixture f(0, 10, 5);
  UiUtil::SetSliderRange(*f.slider, -5, 50);
  EXPECT_FLOAT_EQ(f.slider->value(), 5);
  UiUtil::SetSliderMin(*f.slider, 2);
  UiUtil::SetSliderMax(*f.slider, 8);
  EXPECT_FLOAT_EQ(f.slider->value(), 5);
  EXPECT_EQ(f.changes, 0);
}
