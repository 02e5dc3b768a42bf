#pragma once

#include "ui/menu/system/MenuCursorBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

class MenuCloseListener;

// A cursor over tab buttons, each with a panel whose own cursor takes the input once the tab is
// entered. So far: taking the input back from the panel.
class TabbedPanelCursor : public MenuCursorBase {
public:
    static constexpr const char* kEnteredParameter = "Entered";

    std::vector<engine::Ref<engine::GameObject>> Panels;
    std::vector<engine::Ref<engine::GameObject>> TabButtons;
    // Shown while the input is at tab level.
    engine::Ref<engine::GameObject> TabLevelObject;
    engine::Ref<engine::GameObject> CurrentPanel;
    engine::Ref<MenuCloseListener> CloseListener;
    engine::Ref<engine::Animator> Animator;

    // The panel's cursor off, the close flag set, the tabs shown and the current tab selected.
    void LeavePanel();
};

}  // namespace orvane
