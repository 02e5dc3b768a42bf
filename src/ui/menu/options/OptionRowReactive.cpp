/*
 * Shows the effects switch by swapping which button SetColors receives as the current one:
 * OnButton when the value is on, OffButton when it is off.
 */
#include "ui/menu/options/OptionRowReactive.h"

#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void OptionRowReactive::Show(bool on) {
    if (on) SetColors(OnButton, OffButton);
    else SetColors(OffButton, OnButton);
}

void OptionRowReactive::DescribeFields(engine::Fields<OptionRowReactive>& f) { f.Base<OnOffOptionRow>(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowReactive, OptionRowReactive)
