/*
 * Puts the cursor object into the selected row and scrolls the view to it. Rows are matched
 * against items_, a snapshot of the content's children taken on binding, or in Select while it is
 * empty; a row added later is refused until the next binding. UpdateSelection takes the event
 * system's selection in and pushes the current item back out. TakeCancelFromParent borrows the
 * cancel action together with the parent's close flag, and Close or ReturnCancelToParent gives
 * both back.
 */
#include "ui/menu/cursors/ScrollListCursor.h"

#include "input/ActionCallbacks.h"
#include "presentation/focus/SelectableNavigation.h"
#include "presentation/focus/CursorTargetHighlight.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::ScrollListCursor, ScrollListCursor)

namespace orvane {

namespace {

// Gives 0 for a null object or one without a RectTransform; Select treats a height of 0 as not
// measured yet.
float RectHeight(const engine::Ref<engine::GameObject>& object) {
    auto* rect = object ? dynamic_cast<ui::RectTransform*>(object->transformPtr()) : nullptr;
    return rect ? rect->rect().height() : 0.0f;
}

}  // namespace

void ScrollListCursor::BindInput() {
    MenuCursorBase::BindInput();
    // These are still the rows of the previous binding, so highlights left from it are cleared
    // before the list is rebuilt; on the first binding there are none.
    for (const auto& item : items_)
        if (item)
            if (auto highlight = item->GetComponent<CursorTargetHighlight>()) highlight->OnDeselect();
    if (startHidden_)
        SetCursorVisible(false);
    else
        ResetSelection();
    RebuildItems();
    itemHeight_ = items_.empty() ? 0.0f : RectHeight(items_.front());
}

void ScrollListCursor::RebuildItems() {
    items_.clear();
    if (!ScrollView || !ScrollView->content()) return;
    engine::Transform* content = ScrollView->content().get();
    for (int i = 0; i < content->childCount(); ++i) items_.emplace_back(content->GetChild(i)->gameObject());
}

int32_t ScrollListCursor::IndexOf(const engine::Ref<engine::GameObject>& item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
}

void ScrollListCursor::Select(const engine::Ref<engine::GameObject>& item) {
    if (!item || item == Current()) return;
    // Not listed yet (the first opening selects before it lists the rows): list them now.
    if (items_.empty()) RebuildItems();
    if (IndexOf(item) < 0) return;
    // Stored before SetCurrent overwrites the current item; the highlight swap below needs both.
    SetPrevious(Current());
    SetFollowing(false);
    SetCurrent(item);
    if (CursorObject) {
        engine::Transform* cursor = CursorObject->transformPtr();
        cursor->SetParent(item->transformPtr(), true);
        if (cursorFirst_)
            cursor->SetAsFirstSibling();
        else
            cursor->SetAsLastSibling();
        if (auto* rect = dynamic_cast<ui::RectTransform*>(cursor)) {
            // Both anchors sit at the row's centre, so the offset counts from there whatever the
            // row's size.
            rect->set_anchorMin({0.5f, 0.5f});
            rect->set_anchorMax({0.5f, 0.5f});
            rect->set_anchoredPosition({cursorOffset_.x, cursorOffset_.y});
        }
    }
    Highlight(Previous(), false);
    Highlight(Current(), true);
    SetCursorVisible(true);
    // The reset in BindInput can get here before the height is measured, and ScrollToRow needs it
    // for the row pitch.
    if (itemHeight_ == 0.0f && !items_.empty()) itemHeight_ = RectHeight(items_.front());
    const int32_t index = IndexOf(item);
    if (index >= 0) {
        currentIndex_ = index;
        ScrollToRow(index);
    }
    if (!Muted()) PlayCursorSound();
}

void ScrollListCursor::UpdateSelection() {
    // A selection that is null or not a row leaves Current() as it was, and the next line then
    // moves the focus back to it.
    Select(EventSystemSelection());
    if (SelectableNavigation::HasInstance()) SelectableNavigation::Instance()->SelectGameObject(Current());
    if (!items_.empty()) {
        const int32_t index = IndexOf(Current());
        if (index >= 0) currentIndex_ = index;
    }
}

void ScrollListCursor::ScrollToRow(int32_t row) {
    if (!ScrollView || !ScrollView->viewRect()) return;
    const float v = ScrollView->verticalNormalizedPosition();
    // The normalized position is 1 at the top and 0 at the bottom; scrolled turns it round, so
    // that it grows downwards like the row index.
    const float scrolled = 1.0f - v;
    const float h = ScrollView->viewRect()->rect().height();
    const float spacing = Layout ? Layout->spacing() : 0.0f;
    const float p = spacing + itemHeight_;
    int32_t active = 0;
    // Inactive rows add nothing to the content height.
    for (const auto& item : items_) active += item && item->activeSelf();
    const float c = static_cast<float>(active) * p;
    const float r = c - h;
    const float a = static_cast<float>(row);
    const float m = a * p + p / 2.0f;
    const float centre = r * scrolled + h / 2.0f;
    const float top = centre - h / 2.0f;
    const float bottom = centre + h / 2.0f;
    float next;
    // Example: ten active rows of 40 with spacing 10 in a view of 200 give p = 50, c = 500 and r =
    // 300. At the top the window is 0 to 200; row 4 has its centre at 225, below it, so next = 1 -
    // (250 + 10 - 200) / 300 = 0.8 and the window becomes 60 to 260. A row cut by the edge does
    // not scroll while its centre is inside.
    if (top > m)
        next = 1.0f - (a * p) / r;
    else if (m > bottom)
        next = 1.0f - ((a + 1.0f) * p + spacing - h) / r;
    else
        return;
    // No scroll range: nothing to move, and the division gave no number.
    if (r == 0.0f || !std::isfinite(next)) return;
    ScrollView->set_verticalNormalizedPosition(next);
}

void ScrollListCursor::Close(const CallbackContext&) {
    gameObject()->SetActive(false);
    set_enabled(false);
    if (ParentListener) {
        RemoveStarted(UiAction(&UIActions::Action03), this);
        ParentListener->SetCloseFlag(true);
    }
    // Called last, when the object is already inactive and a parent has its close flag back.
    if (onClosed_) onClosed_();
}

void ScrollListCursor::TakeCancelFromParent() {
    if (!ParentListener) return;
    inputsys::InputAction* cancel = UiAction(&UIActions::Action03);
    // Removing first keeps a repeated call from registering the handler twice.
    RemoveStarted(cancel, this);
    AddStarted<ScrollListCursor>(cancel, this, [](ScrollListCursor& self, const CallbackContext& c) { self.Close(c); });
    ParentListener->SetCloseFlag(false);
}

void ScrollListCursor::ReturnCancelToParent() {
    if (!ParentListener) return;
    RemoveStarted(UiAction(&UIActions::Action03), this);
    ParentListener->SetCloseFlag(true);
}

void ScrollListCursor::ParkCursor() {
    if (CursorObject) CursorObject->transformPtr()->SetParent(transformPtr(), true);
}

void ScrollListCursor::HideChildrenShowCursor() {
    engine::Transform* self = transformPtr();
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
    // Must follow the loop: a parked cursor is one of these children and has just been switched
    // off with them.
    SetCursorVisible(true);
}

void ScrollListCursor::DescribeFields(engine::Fields<ScrollListCursor>& f) {
    f.Base<MenuCursorBase>()("ScrollView", &ScrollListCursor::ScrollView)("Layout", &ScrollListCursor::Layout)(
        "ParentListener", &ScrollListCursor::ParentListener);
}

}  // namespace orvane
