/*
 * Reacts to a new selection on the chart: the base cursor moves first, the node left behind is
 * lowered, and the new one fills the detail panel, is scrolled into view and gets the cursor.
 * LastSelected ties the calls together, since it tells a real change from a repeated selection and
 * names the node to undo.
 */
#include "ui/info/chart/ChartCursor.h"

#include "ui/info/chart/ChartNode.h"
#include "ui/menu/captions/CaptionBlock.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

#include <charconv>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartCursor, ChartCursor)

namespace orvane {

namespace {

// The whole name must parse as a 64-bit integer: "12" and "-3" pass, while "12a", "+1", an empty
// name or an overflowing number fail.
bool NamedByNumber(const engine::Ref<engine::GameObject>& item) {
    if (!item) return false;
    const std::string& name = item->name();
    if (name.empty()) return false;
    std::int64_t value = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, value);
    return error == std::errc() && at == end;
}

}  // namespace

void ChartCursor::Select(const engine::Ref<engine::GameObject>& item) {
    if (!NamedByNumber(item)) return;
    MenuCursorBase::Select(item);
    const engine::Ref<engine::GameObject>& current = Current();
    // Selecting the same item again stops here, so the picture is not reloaded and the links are
    // not raised twice.
    if (LastSelected == current) return;
    if (LastSelected)
        if (const engine::Ref<ChartNode> last = LastSelected->GetComponent<ChartNode>()) {
            last->SetLinksRaised(false);
            last->ReleasePicture();
        }
    if (const engine::Ref<ChartNode> node = current ? current->GetComponent<ChartNode>() : engine::Ref<ChartNode>()) {
        switch (node->State) {
            case ChartUnitState::Open:
                // Must come before the panel call, which is handed node->Picture.
                node->LoadPicture();
                if (DetailPanel) DetailPanel->ShowStyle1(node->NameKey, node->CaptionKey, node->PointerKey, node->Picture);
                break;
            case ChartUnitState::GlowPrimary:
                if (DetailPanel) DetailPanel->ShowStyle2(node->PrimaryHintA, node->PrimaryHintB, PrimaryHintColor);
                break;
            case ChartUnitState::GlowSecondary:
                if (DetailPanel) DetailPanel->ShowStyle2(node->SecondaryHintA, node->SecondaryHintB, SecondaryHintColor);
                break;
            case ChartUnitState::Locked:
                break;
        }
        node->SetLinksRaised(true);
        // Row counts from 1 and the list from 0, so row 1 becomes index 0. Scrolling comes before
        // the cursor move because it can shift the node on screen.
        ScrollToRow(node->Row - 1);
        MoveCursorToCurrent();
        if (node->UseExplicitNavigation) node->ApplyNavigation();
    }
    LastSelected = current;
}

void ChartCursor::ScrollToRow(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Rows.size() || !Rows[static_cast<std::size_t>(index)]) {
        engine::Debug::LogWarningFormat(NoRowLog, index, Rows.size());
        return;
    }
    if (!ListScroll) return;
    const ui::RectTransform* viewport = ListScroll->viewRect();
    const engine::Ref<ui::RectTransform> content = ListScroll->content();
    if (!viewport || !content) return;
    const engine::Ref<ui::Scrollbar> bar = ListScroll->verticalScrollbar();
    const float v = bar ? bar->value() : ListScroll->verticalNormalizedPosition();
    const float H = viewport->rect().height();
    const float C = content->sizeDelta().y;
    const ui::RectTransform& row = *Rows[static_cast<std::size_t>(index)];
    const float h = row.sizeDelta().y;
    // Local y grows upwards, so the sign is turned to measure the row's middle downwards.
    const float y = -row.localPosition().y;
    // A list no taller than its viewport does not scroll.
    if (C - H <= 0.0f) return;
    // w is the middle of the visible part, measured from the top. With C 1000, H 400 and v 1 it is
    // 200, so 0 to 400 is visible; a row from 450 to 550 then gives 1 - 150 / 600 = 0.75, which
    // shows 150 to 550.
    const float w = (C - H) * (1.0f - v) + H / 2.0f;
    const float top = y - h / 2.0f;
    const float bottom = y + h / 2.0f;
    if (top >= w - H / 2.0f && bottom <= w + H / 2.0f) return;
    if (top < w - H / 2.0f)
        ListScroll->set_verticalNormalizedPosition(1.0f - top / (C - H));
    else
        ListScroll->set_verticalNormalizedPosition(1.0f - (bottom - H) / (C - H));
}

void ChartCursor::UnbindInput() {
    // With no last node, selecting the same item later runs the full update again.
    LastSelected = {};
    MenuCursorBase::UnbindInput();
}

void ChartCursor::DescribeFields(engine::Fields<ChartCursor>& f) {
    using C = ChartCursor;
    f.Base<MenuCursorBase>()("ListScroll", &C::ListScroll)("Rows", &C::Rows)("DetailPanel", &C::DetailPanel);
}

}  // namespace orvane
