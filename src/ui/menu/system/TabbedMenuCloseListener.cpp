#include "ui/menu/system/TabbedMenuCloseListener.h"

#include "ui/menu/cursors/TabbedPanelCursor.h"

#include "engine/core/TypeRegistry.h"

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
    MenuCloseListener::Close();
}

}  // namespace orvane
