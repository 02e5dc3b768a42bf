/*
 * Highlights the button that matches the screen mode, and on refresh passes the screen's actual
 * mode to the inherited Choose, so the row follows the screen rather than a stored setting.
 */
#include "ui/menu/options/OptionRowFullscreen.h"

#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void OptionRowFullscreen::Show(bool on) {
    const engine::Ref<CursorTargetHighlight>& current = on ? OnButton : OffButton;
    const engine::Ref<CursorTargetHighlight>& other = on ? OffButton : OnButton;
    // Either button may be unset; the other is still updated.
    if (current) current->OnSelect();
    if (other) other->OnDeselect();
}

void OptionRowFullscreen::Refresh() { Choose(engine::Screen::fullScreen()); }

void OptionRowFullscreen::DescribeFields(engine::Fields<OptionRowFullscreen>& f) { f.Base<OnOffOptionRow>(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionRowFullscreen, OptionRowFullscreen)
