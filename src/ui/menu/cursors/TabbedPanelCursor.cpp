/*
 * Runs a menu of two levels, the tabs and the panel of the current tab. CurrentPanel links them:
 * binding sets it to the first panel, Select changes it with the tab, and EnterPanel and
 * LeavePanel switch its cursor on and off. The lock, the animator parameter, the close flag and
 * the tab level object change along with that cursor, so an EnterPanel needs a LeavePanel to undo
 * it.
 */
#include "ui/menu/cursors/TabbedPanelCursor.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::TabbedPanelCursor, TabbedPanelCursor)

namespace orvane {

namespace {

void SetPanelCursorEnabled(const engine::Ref<engine::GameObject>& panel, bool enabled) {
    if (!panel) return;
    if (auto cursor = panel->GetComponent<MenuCursorBase>()) cursor->set_enabled(enabled);
}

}  // namespace

void TabbedPanelCursor::BindInput() {
    if (!Panels.empty()) CurrentPanel = Panels.front();
    // Switched off before the panel is activated, so that the panel's cursor does not start up
    // while the tabs have the input.
    SetPanelCursorEnabled(CurrentPanel, false);
    if (CurrentPanel) CurrentPanel->SetActive(true);
    if (TabLevelObject) TabLevelObject->SetActive(true);
    if (Animator) Animator->SetBool(kEnteredParameter, false);
    MenuCursorBase::BindInput();
    ResetSelection();
}

void TabbedPanelCursor::UnbindInput() {
    MenuCursorBase::UnbindInput();
    if (CurrentPanel) CurrentPanel->SetActive(false);
}

void TabbedPanelCursor::Select(const engine::Ref<engine::GameObject>& item) {
    if (!item || item == Current()) return;
    MenuCursorBase::Select(item);
    if (CurrentPanel) CurrentPanel->SetActive(false);
    // For an item that is no tab this returns the panel just hidden, and the next line shows it
    // again.
    CurrentPanel = PanelFor(Current());
    if (CurrentPanel) CurrentPanel->SetActive(true);
}

engine::Ref<engine::GameObject> TabbedPanelCursor::PanelFor(const engine::Ref<engine::GameObject>& item) const {
    // The shorter list sets the limit, so a tab without a panel also falls through to the current
    // panel.
    for (size_t i = 0; i < TabButtons.size() && i < Panels.size(); ++i)
        if (TabButtons[i] && TabButtons[i] == item) return Panels[i];
    return CurrentPanel;
}

void TabbedPanelCursor::EnterPanel(const engine::Ref<engine::GameObject>& item) {
    // Muted so that the move makes no cursor sound beside the one played at the end. Select comes
    // first because it decides which panel's cursor is enabled below; for a null or already
    // current item it changes nothing, and the current panel is entered.
    SetMuted(true);
    Select(item);
    SetMuted(false);
    if (Animator) Animator->SetBool(kEnteredParameter, true);
    if (CloseListener) CloseListener->SetCloseFlag(false);
    if (TabLevelObject) TabLevelObject->SetActive(false);
    SetLocked(true);
    SetPanelCursorEnabled(CurrentPanel, true);
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot07());
}

void TabbedPanelCursor::LeavePanel() {
    SetPanelCursorEnabled(CurrentPanel, false);
    if (Animator) Animator->SetBool(kEnteredParameter, false);
    if (CloseListener) CloseListener->SetCloseFlag(true);
    if (TabLevelObject) TabLevelObject->SetActive(true);
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(Current());
    // Released last, once the panel's cursor is off and the event system points at the current tab
    // again.
    SetLocked(false);
}

void TabbedPanelCursor::EnterSelectedTab() {
    const engine::Ref<engine::GameObject> selected = EventSystemSelection();
    const bool isTab = selected && std::find(TabButtons.begin(), TabButtons.end(), selected) != TabButtons.end();
    EnterPanel(isTab ? selected : Current());
}

void TabbedPanelCursor::RegisterMessages(engine::MessageTable<TabbedPanelCursor>& m) {
    m.Add("EnterSelectedTab", &TabbedPanelCursor::EnterSelectedTab);
}

void TabbedPanelCursor::DescribeFields(engine::Fields<TabbedPanelCursor>& f) {
    using C = TabbedPanelCursor;
    f.Base<MenuCursorBase>()("Panels", &C::Panels)("TabButtons", &C::TabButtons)("TabLevelObject", &C::TabLevelObject)(
        "CurrentPanel", &C::CurrentPanel)("CloseListener", &C::CloseListener)("Animator", &C::Animator);
}

}  // namespace orvane
