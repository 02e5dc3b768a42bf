#include "ui/menu/cursors/TabbedPanelCursor.h"

#include "presentation/focus/SelectableNavigation.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TabbedPanelCursor, TabbedPanelCursor)

namespace orvane {

void TabbedPanelCursor::LeavePanel() {
    if (CurrentPanel)
        if (auto cursor = CurrentPanel->GetComponent<MenuCursorBase>()) cursor->set_enabled(false);
    if (Animator) Animator->SetBool(kEnteredParameter, false);
    if (CloseListener) CloseListener->SetCloseFlag(true);
    if (TabLevelObject) TabLevelObject->SetActive(true);
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(Current());
    SetLocked(false);
}

}  // namespace orvane
