/*
 * Passes the slider's value on to the settings model.
 */
#include "ui/menu/options/SliderSettingHandler.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void SliderSettingHandler::OnValueChanged(float value) {
    // The cast drops the fraction toward zero, so 3.9 is stored as 3 and -0.5 as 0.
    SystemSettingsModel::Instance()->ExtraLevel->SetValue(static_cast<int32_t>(value));
}

void SliderSettingHandler::RegisterMessages(engine::MessageTable<SliderSettingHandler>& m) {
    m.Add("OnValueChanged", &SliderSettingHandler::OnValueChanged);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SliderSettingHandler, SliderSettingHandler)
