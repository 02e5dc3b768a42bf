/*
 * Makes the tabbed cursor leave its panel on both the menu action and a close, but passes only the
 * close on to the base class. While CloseFlag() is false, both do nothing.
 */
#include "ui/menu/system/TabbedMenuCloseListener.h"

#include "ui/menu/cursors/TabbedPanelCursor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TabbedMenuCloseListener, TabbedMenuCloseListener)

namespace orvane {

void TabbedMenuCloseListener::OnMenuAction(const CallbackContext&) {
    if (!CloseFlag()) return;
    if (Cursor) Cursor->LeavePanel();
    PlayBackSound();
}

void TabbedMenuCloseListener::Close() {
    if (!CloseFlag()) return;
    if (Cursor) Cursor->LeavePanel();
    // Comes last, so the cursor has left its panel before the base closes the menu.
    MenuCloseListener::Close();
}

void TabbedMenuCloseListener::DescribeFields(engine::Fields<TabbedMenuCloseListener>& f) {
    f.Base<MenuCloseListener>()("Cursor", &TabbedMenuCloseListener::Cursor);
}

}  // namespace orvane
