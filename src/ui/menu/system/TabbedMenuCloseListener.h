#pragma once

#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/Ref.h"

namespace orvane {

class TabbedPanelCursor;

// The close listener of a menu with a tabbed panel cursor: the menu button takes the input back to
// its top level (with the back sound) without closing; cancel does the same, then closes.
class TabbedMenuCloseListener : public MenuCloseListener {
public:
    engine::Ref<TabbedPanelCursor> Cursor;

    void OnMenuAction(const CallbackContext& context) override;
    void Close() override;

    static void DescribeFields(engine::Fields<TabbedMenuCloseListener>& f);
};

}  // namespace orvane
