/*
 * Puts a step back to the panel's page ahead of the base class's closing; the menu action stops
 * after that step, while cancel goes on to close.
 */
#include "ui/menu/system/PagedMenuCloseListener.h"

#include "ui/menu/system/AnimatedTogglePanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PagedMenuCloseListener, PagedMenuCloseListener)

namespace orvane {

void PagedMenuCloseListener::OnMenuAction(const CallbackContext&) {
    if (!CloseFlag()) return;
    if (Panel) Panel->FocusPage();
    PlayBackSound();
}

void PagedMenuCloseListener::Close() {
    // Checked here as well, because the panel would otherwise move before the base class looks at
    // the flag.
    if (!CloseFlag()) return;
    if (Panel) Panel->FocusPage();
    MenuCloseListener::Close();
}

void PagedMenuCloseListener::DescribeFields(engine::Fields<PagedMenuCloseListener>& f) {
    f.Base<MenuCloseListener>()("Panel", &PagedMenuCloseListener::Panel);
}

}  // namespace orvane
