/*
 * Colours the on and off labels for the vibration setting, and lets the pad rumble briefly when
 * navigation switches it on.
 */
#include "ui/menu/options/OptionRowVibration.h"

#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void OptionRowVibration::Show(bool on) {
    if (on) SetColors(OnButton, OffButton);
    else SetColors(OffButton, OnButton);
}

void OptionRowVibration::Navigated(bool on) {
    // Writing the value has switched the rumble service on already.
    if (!on) return;
    // The hub may have no rumble service; the setting still changes then, only without the sample.
    if (RumbleService* rumble = InputHub::Rumble()) rumble->Rumble(RumbleSpeed, RumbleSpeed, RumbleSeconds);
}

void OptionRowVibration::DescribeFields(engine::Fields<OptionRowVibration>& f) { f.Base<OnOffOptionRow>(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowVibration, OptionRowVibration)
