/*
 * Moves the focus between the option rows and scrolls the view after it. CurrentRowIndex is a
 * position in RowList, which RowOrder maps to an entry of RowRefs; CurrentRow is the highlight
 * found that way. Select takes the focus off the old row, looks up the new one, focuses it, sets
 * the hints and scrolls. BuildRows has to run before ScrollToRow, which needs the list's size and
 * RowHeight.
 */
#include "ui/menu/options/OptionsCursor.h"

#include "presentation/focus/CursorTargetHighlight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/FixedArrayValue.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::OptionsCursor, OptionsCursor)

namespace orvane {

void OptionsCursor::BuildRows() {
    RowList.clear();
    for (const int32_t reference : RowOrder) {
        const engine::Ref<CursorTargetHighlight>& row = RowRefs[static_cast<size_t>(reference)];
        // An empty reference still takes its slot, so list positions stay in step with RowOrder:
        // position 6 is RowRefs[14], position 7 is RowRefs[7].
        RowList.push_back(row ? row->gameObject() : engine::Ref<engine::GameObject>());
    }
    RowHeight = 0.0f;
    if (const engine::Ref<CursorTargetHighlight>& first = RowRefs[0])
        if (auto* rect = dynamic_cast<ui::RectTransform*>(first->transformPtr())) RowHeight = rect->rect().height();
}

void OptionsCursor::Start() {
    if (RowList.empty()) BuildRows();
    ScrollToRow(0);
}

void OptionsCursor::OnEnable() {
    BindInput();
    Focus(CurrentRow, true);
}

void OptionsCursor::BindInput() {
    MenuCursorBase::BindInput();
    ResetSelection();
}

void OptionsCursor::UnbindInput() {
    MenuCursorBase::UnbindInput();
    Focus(CurrentRow, false);
}

void OptionsCursor::Select(const engine::Ref<engine::GameObject>& item) {
    if (!item || item == Current()) return;
    UpdateCurrentRow();
    Focus(CurrentRow, false);
    // The old row has to lose its focus before the index moves. An item that is no row puts the
    // focus on row 0.
    FindRowIndex(item);
    UpdateCurrentRow();
    Focus(CurrentRow, true);
    if (CurrentRowIndex == BothHintsRow) {
        if (HintA) HintA->SetActive(true);
        if (HintB) HintB->SetActive(true);
    } else if (CurrentRowIndex == FirstHintRow) {
        if (HintA) HintA->SetActive(true);
        if (HintB) HintB->SetActive(false);
    } else if (HintA) {
        HintA->SetActive(false);
    }
    ScrollToRow(CurrentRowIndex);
    MenuCursorBase::Select(item);
}

void OptionsCursor::FindRowIndex(const engine::Ref<engine::GameObject>& item) {
    const auto found = std::find(RowList.begin(), RowList.end(), item);
    // The test for an empty item keeps it from matching an empty slot of the list.
    CurrentRowIndex = found == RowList.end() || !item ? 0 : static_cast<int32_t>(found - RowList.begin());
}

void OptionsCursor::UpdateCurrentRow() {
    if (CurrentRowIndex < 0 || CurrentRowIndex >= RowCount) return;
    CurrentRow = RowRefs[static_cast<size_t>(RowOrder[static_cast<size_t>(CurrentRowIndex)])];
}

void OptionsCursor::ScrollToRow(int32_t index) {
    if (!ScrollView || !ScrollView->viewRect()) return;
    const float scrolled = 1.0f - ScrollView->verticalNormalizedPosition();
    const float h = ScrollView->viewRect()->rect().height();
    const float spacing = Layout ? Layout->spacing() : 0.0f;
    const float p = spacing + RowHeight;
    // With 14 rows of height 40, spacing 10 and a view of 300, p is 50 and r is 400. From the top,
    // row 9 has its middle at 475, below the view's edge at 300, so the position becomes 1 - (500
    // + 10 - 300) / 400 = 0.475.
    const float r = static_cast<float>(RowList.size()) * p - h;
    // Content no taller than the view: nothing to scroll (the division would give no number).
    if (r <= 0.0f) return;
    const float a = static_cast<float>(index);
    const float m = a * p + p / 2.0f;
    const float centre = r * scrolled + h / 2.0f;
    float next;
    if (centre - h / 2.0f > m)
        next = 1.0f - (a * p) / r;
    else if (m > centre + h / 2.0f)
        next = 1.0f - ((a + 1.0f) * p + spacing - h) / r;
    else
        return;
    // The clamp below would pass a NaN through unchanged.
    if (!std::isfinite(next)) return;
    // In the example above, row 13 gives 1 - 410 / 400 = -0.025, which is clamped to 0, the
    // bottom.
    ScrollView->set_verticalNormalizedPosition(std::clamp(next, 0.0f, 1.0f));
}

void OptionsCursor::Focus(const engine::Ref<CursorTargetHighlight>& row, bool on) {
    if (!row) return;
    if (on)
        row->OnSelect();
    else
        row->OnDeselect();
    row->SetBehavioursEnabled(on);
}

void OptionsCursor::DescribeFields(engine::Fields<OptionsCursor>& f) {
    using C = OptionsCursor;
    f.Base<MenuCursorBase>()("RowRefs", &C::RowRefs)("HintA", &C::HintA)("ScrollView", &C::ScrollView)(
        "Layout", &C::Layout)("HintB", &C::HintB);
}

}  // namespace orvane
