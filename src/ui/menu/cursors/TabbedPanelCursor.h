#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class MenuCloseListener;

// A cursor over tab buttons (tab n shows panel n). Moving to a tab shows its panel at once;
// entering a tab hands the input to the panel's own cursor; leaving takes it back to the tabs.
class TabbedPanelCursor : public MenuCursorBase {
public:
    static constexpr const char* kEnteredParameter = "Entered";

    std::vector<engine::Ref<engine::GameObject>> Panels;
    // Each tab by its button's game object.
    std::vector<engine::Ref<engine::GameObject>> TabButtons;
    // Shown while the input is at tab level.
    engine::Ref<engine::GameObject> TabLevelObject;
    engine::Ref<engine::GameObject> CurrentPanel;
    engine::Ref<MenuCloseListener> CloseListener;
    engine::Ref<engine::Animator> Animator;

    // Panel 1 shown at tab level with its cursor off, then the base binding and the default tab.
    void BindInput() override;
    // The base, then the current panel hidden.
    void UnbindInput() override;
    // A new tab shows its panel in place of the current one; the current tab changes nothing.
    void Select(const engine::Ref<engine::GameObject>& item) override;
    // The panel of the tab, or the current panel for an item that is no tab.
    engine::Ref<engine::GameObject> PanelFor(const engine::Ref<engine::GameObject>& item) const;
    // Selects the tab silently and hands the input to its panel's cursor (decide sound).
    void EnterPanel(const engine::Ref<engine::GameObject>& item);
    // The panel's cursor off, the close flag set, the tabs shown and the current tab selected.
    void LeavePanel();
    // A tab button's click: enters the panel of the tab the event system has selected (the one
    // clicked or submitted), or of the current tab when the selection is no tab.
    void EnterSelectedTab();

    static void DescribeFields(engine::Fields<TabbedPanelCursor>& f);
    static void RegisterMessages(engine::MessageTable<TabbedPanelCursor>& m);
};

}  // namespace orvane
