#pragma once

#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/Ref.h"

namespace orvane {

class AnimatedTogglePanel;

// The close listener of a menu with a paged panel: the menu button takes the input back to
// its top level (with the back sound) without closing; cancel does the same, then closes.
class PagedMenuCloseListener : public MenuCloseListener {
public:
    engine::Ref<AnimatedTogglePanel> Panel;

    void OnMenuAction(const CallbackContext& context) override;
    void Close() override;

    static void DescribeFields(engine::Fields<PagedMenuCloseListener>& f);
};

}  // namespace orvane
