/*
 * Joins the slider's current value and its maximum into one string and hands it to the text on
 * each refresh.
 */
#include "ui/menu/widgets/SliderValueText.h"

#include "engine/core/TypeRegistry.h"
#include "ui/Slider.h"
#include "ui/tmp/TMP_Text.h"

#include <fmt/format.h>

namespace orvane {

std::string SliderValueText::FormatNumber(float value) { return fmt::format("{:.7G}", value); }

std::string SliderValueText::Compose(float value, float maximum) {
    return FormatNumber(value) + std::string(Separator) + FormatNumber(maximum);
}

void SliderValueText::Refresh() {
    // Both references have to be set; otherwise the text keeps what it last showed.
    if (!Slider || !Text) return;
    Text->set_text(Compose(Slider->value(), Slider->maxValue()));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SliderValueText, SliderValueText)
