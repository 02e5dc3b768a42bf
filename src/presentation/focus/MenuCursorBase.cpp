/*
 * Moves a menu's cursor by two routes that both end in Select: UpdateSelection, which takes over
 * the event system's selection while follow_ is set, and direct calls such as the one in
 * ResetSelection. Pressing navigation sets follow_ and reselect_, and releasing it clears them.
 * BindInput has to run before ResetSelection, because it clears the current item and sets the mute
 * that ResetSelection lifts.
 */
#include "presentation/focus/MenuCursorBase.h"

#include "input/ActionCallbacks.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/EventSystem.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MenuCursorBase, MenuCursorBase)

namespace orvane {

void MenuCursorBase::Activate() {
    BindInput();
    ResetSelection();
}

void MenuCursorBase::BindInput() {
    mute_ = true;
    follow_ = false;
    locked_ = false;
    reselect_ = false;
    // Select ignores an item equal to the current one, so without this the default item would not
    // light up again when the menu is re-enabled.
    current_ = {};
    inputsys::InputAction* navigate = UiAction(&UIActions::Action01);
    // Removing before adding keeps a second bind without an unbind between from subscribing the
    // handlers twice.
    RemoveStarted(navigate, this);
    RemoveCanceled(navigate, this);
    AddStarted<MenuCursorBase>(navigate, this,
                               [](MenuCursorBase& self, const CallbackContext& c) { self.OnNavigateStarted(c); });
    AddCanceled<MenuCursorBase>(navigate, this,
                                [](MenuCursorBase& self, const CallbackContext& c) { self.OnNavigateCanceled(c); });
}

void MenuCursorBase::UnbindInput() {
    inputsys::InputAction* navigate = UiAction(&UIActions::Action01);
    RemoveStarted(navigate, this);
    RemoveCanceled(navigate, this);
    Highlight(current_, false);
    SetCursorVisible(false);
}

void MenuCursorBase::UpdateSelection() {
    // This comes before the push below: the other way round, the old item would be put back into
    // the event system before its new selection was read, and the move would be lost. The lock
    // stops only this step, not the push.
    if (follow_ && !locked_) Select(EventSystemSelection());
    if (SelectableNavigation::HasInstance() && reselect_) SelectableNavigation::Instance()->SelectGameObject(current_);
}

void MenuCursorBase::OnNavigateStarted(const CallbackContext&) {
    if (locked_) return;
    follow_ = true;
    reselect_ = true;
}

void MenuCursorBase::OnNavigateCanceled(const CallbackContext&) {
    // A release during the lock is ignored too, so follow_ and reselect_ keep their values until
    // something else changes them.
    if (locked_) return;
    follow_ = false;
    reselect_ = false;
}

void MenuCursorBase::Select(const engine::Ref<engine::GameObject>& item) {
    if (!item || item == current_) return;
    previous_ = current_;
    // With stopFollowingOnSelect_ true, one press gives one step: following ends here and resumes
    // with the next press, while reselect_ stays set and holds the event system on this item.
    follow_ = !stopFollowingOnSelect_;
    current_ = item;
    Highlight(previous_, false);
    Highlight(current_, true);
    PlaceCursorOn(current_);
    SetCursorVisible(true);
    if (!mute_) PlayCursorSound();
}

void MenuCursorBase::ResetSelection() {
    if (DefaultItem) {
        if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(DefaultItem);
        // The focus service ignores an unusable default item, but the cursor still moves onto it
        // here.
        Select(DefaultItem);
    } else {
        SetCursorVisible(false);
    }
    // Lifted only after the selection above, which keeps that one silent and lets later ones
    // sound.
    mute_ = false;
}

void MenuCursorBase::MoveCursorToCurrent() { PlaceCursorOn(current_); }

void MenuCursorBase::SetCursorVisible(bool visible) {
    if (CursorObject) CursorObject->SetActive(visible);
}

void MenuCursorBase::SelectInEventSystem(const engine::Ref<engine::GameObject>& object) {
    if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(object);
}

engine::Ref<engine::GameObject> MenuCursorBase::EventSystemSelection() {
    ui::EventSystem* events = ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : engine::Ref<engine::GameObject>();
}

void MenuCursorBase::PlayCursorSound() {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
}

void MenuCursorBase::PlaceCursorOn(const engine::Ref<engine::GameObject>& item) const {
    if (!item || !CursorObject) return;
    engine::Transform* cursor = CursorObject->transformPtr();
    const engine::Vector3 target = item->transform()->position();
    // An item at (3, 5, 2) and a cursor at z = -1 give (3, 5, -1), so the cursor keeps its own
    // depth.
    cursor->set_position({target.x, target.y, cursor->position().z});
}

void MenuCursorBase::Highlight(const engine::Ref<engine::GameObject>& item, bool on) {
    if (!item) return;
    if (auto highlight = item->GetComponent<CursorTargetHighlight>()) {
        if (on)
            highlight->OnSelect();
        else
            highlight->OnDeselect();
    }
}

void MenuCursorBase::DescribeFields(engine::Fields<MenuCursorBase>& f) {
    f("CursorObject", &MenuCursorBase::CursorObject)("DefaultItem", &MenuCursorBase::DefaultItem);
}

}  // namespace orvane
