/*
 * Turns a slider's float into a whole frame rate, which goes to the settings model and then to the
 * label.
 */
#include "ui/menu/options/FrameRateSliderHandler.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <string>

namespace orvane {

void FrameRateSliderHandler::OnValueChanged(float value) {
    // A value change that arrives while the object is hidden must not overwrite the setting.
    if (!gameObject()->activeInHierarchy()) return;
    // The cast drops the fraction, so 59.9 gives 59; setting and label share this one result.
    const auto rate = static_cast<int32_t>(value);
    SystemSettingsModel::Instance()->FrameRate->SetValue(rate);
    if (Label) Label->set_text(std::to_string(rate));
}

void FrameRateSliderHandler::RegisterMessages(engine::MessageTable<FrameRateSliderHandler>& m) {
    m.Add("OnValueChanged", &FrameRateSliderHandler::OnValueChanged);
}

void FrameRateSliderHandler::DescribeFields(engine::Fields<FrameRateSliderHandler>& f) {
    f("Label", &FrameRateSliderHandler::Label);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FrameRateSliderHandler, FrameRateSliderHandler)
