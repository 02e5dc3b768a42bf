/*
 * Moves the highlight to the button of the current vertical sync value and takes it off the other;
 * an empty button reference is skipped, and Setting() gives the base row the model property.
 */
#include "ui/menu/options/OptionRowVSync.h"

#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void OptionRowVSync::Show(bool on) {
    const engine::Ref<CursorTargetHighlight>& current = on ? OnButton : OffButton;
    const engine::Ref<CursorTargetHighlight>& other = on ? OffButton : OnButton;
    if (current) current->OnSelect();
    if (other) other->OnDeselect();
}

void OptionRowVSync::DescribeFields(engine::Fields<OptionRowVSync>& f) { f.Base<OnOffOptionRow>(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowVSync, OptionRowVSync)
