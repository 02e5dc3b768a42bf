/*
 * Two argument-free messages that write a fixed value to the rumble setting of the model.
 */
#include "ui/menu/options/VibrationToggleHandler.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

// Sets rather than flips the value, so pressing the same button twice leaves the setting as it
// was.
void VibrationToggleHandler::SetOn() { SystemSettingsModel::Instance()->RumbleEnabled->SetValue(true); }

void VibrationToggleHandler::SetOff() { SystemSettingsModel::Instance()->RumbleEnabled->SetValue(false); }

void VibrationToggleHandler::RegisterMessages(engine::MessageTable<VibrationToggleHandler>& m) {
    m.Add("SetOn", &VibrationToggleHandler::SetOn).Add("SetOff", &VibrationToggleHandler::SetOff);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VibrationToggleHandler, VibrationToggleHandler)
