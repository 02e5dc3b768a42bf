/*
 * Publishes the menu cursor's current item through SelectedObject whenever the cursor is enabled
 * or selects.
 */
#include "ui/info/widgets/SelectionCursor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SelectionCursor, SelectionCursor)

namespace orvane {

void SelectionCursor::DescribeFields(engine::Fields<SelectionCursor>& f) { f.Base<MenuCursorBase>(); }

void SelectionCursor::OnEnable() {
    MenuCursorBase::OnEnable();
    SelectedObject->SetValue(Current());
}

void SelectionCursor::Select(const engine::Ref<engine::GameObject>& item) {
    // The base selects first; Current() is then read back, so the published value is the cursor's
    // own, not the argument.
    MenuCursorBase::Select(item);
    SelectedObject->SetValue(Current());
}

}  // namespace orvane
