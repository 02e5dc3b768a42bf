/*
 * Keeps the catalogue cursor's row in step with the UI selection. The list reads RowIndex from
 * here as an index into its cells, so the rows must stand under their parent in cell order.
 */
#include "ui/menu/catalogue/CatalogueCursor.h"

#include "presentation/focus/SelectableNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CatalogueCursor, CatalogueCursor)

namespace orvane {

void CatalogueCursor::UpdateSelection() {
    MenuCursorBase::UpdateSelection();
    if (!Reselect() || Locked() || !Target || !SelectableNavigation::HasInstance()) return;
    const engine::Ref<engine::GameObject>& selected = SelectableNavigation::Instance()->CurrentSelection();
    if (!selected) return;
    engine::Transform* row = selected->transformPtr();
    // Skips the row already held and any selection under another parent, such as a button outside
    // the list; Target and RowIndex then stay as they were.
    if (row == Target.get() || row->parent().get() != Target->parent().get()) return;
    Target = engine::Ref<engine::Transform>(row);
    RowIndex = row->GetSiblingIndex();
}

}  // namespace orvane
