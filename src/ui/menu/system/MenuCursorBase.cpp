/*
 * Keeps one menu item selected: Select stores it and selects it at once, and Update selects it
 * again each frame while Active is set.
 */
#include "ui/menu/system/MenuCursorBase.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MenuCursorBase, MenuCursorBase)

namespace orvane {

void MenuCursorBase::Select(const engine::Ref<engine::GameObject>& object) {
    current_ = object;
    SelectCurrent();
}

void MenuCursorBase::FocusOn() {
    if (!Locked) focused_ = true;
}

void MenuCursorBase::FocusOff() {
    if (!Locked) focused_ = false;
}

// With Active clear, the selection may move elsewhere while current_ still remembers the last
// item.
void MenuCursorBase::Update() {
    if (Active && current_) SelectCurrent();
}

void MenuCursorBase::SelectCurrent() const {
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(current_);
}

}  // namespace orvane
