/*
 * Two handlers without parameters each write a fixed value to one setting of the shared model;
 * neither commits the settings.
 */
#include "ui/menu/options/EffectsToggleHandler.h"

#include "boot/settings/SystemSettingsModel.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void EffectsToggleHandler::SetOn() { SystemSettingsModel::Instance()->EffectsEnabled->SetValue(true); }

void EffectsToggleHandler::SetOff() { SystemSettingsModel::Instance()->EffectsEnabled->SetValue(false); }

// Callers find the handlers by these strings, so a renamed method must keep its string.
void EffectsToggleHandler::RegisterMessages(engine::MessageTable<EffectsToggleHandler>& m) {
    m.Add("SetOn", &EffectsToggleHandler::SetOn).Add("SetOff", &EffectsToggleHandler::SetOff);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectsToggleHandler, EffectsToggleHandler)
