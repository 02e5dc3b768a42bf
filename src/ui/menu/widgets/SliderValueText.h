#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <string>
#include <string_view>

namespace ui {
class Slider;
class TMP_Text;
}  // namespace ui

namespace orvane {

// Shows a slider's value over its maximum ("75 / 150") every frame.
class SliderValueText : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Separator = " / ";

    engine::Ref<ui::Slider> Slider;
    engine::Ref<ui::TMP_Text> Text;

    // General format, at most 7 significant digits, invariant.
    static std::string FormatNumber(float value);
    // Value, separator, maximum.
    static std::string Compose(float value, float maximum);
    void Refresh();

    void Update() override { Refresh(); }

    static void DescribeFields(engine::Fields<SliderValueText>& f) {
        f("Slider", &SliderValueText::Slider)("Text", &SliderValueText::Text);
    }
};

}  // namespace orvane
