/*
 * Converts a row's place in the content into the normalized scroll position, 1 at the top and 0 at
 * the bottom, that brings the row to the middle of the viewport.
 */
#include "ui/hud/chart/ChartScroller.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Slider.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartScroller, ChartScroller)

namespace orvane {

void ChartScroller::ScrollToRow(std::int32_t row) {
    // Testing for row < 1 first keeps a negative number out of the unsigned cast. An empty
    // reference in the list counts as no row.
    if (row < 1 || static_cast<std::size_t>(row) > rows.size() || !rows[row - 1]) {
        engine::Debug::LogWarningFormat(NoRowLog, row, rows.size());
        return;
    }
    if (!scrollView) return;
    const engine::Ref<ui::Scrollbar> bar = scrollView->verticalScrollbar();
    const float b = bar ? bar->value() : scrollView->verticalNormalizedPosition();
    const ui::RectTransform* viewport = scrollView->viewRect();
    const engine::Ref<ui::RectTransform> content = scrollView->content();
    if (!viewport || !content) return;
    const float v = viewport->rect().height();
    const float l = content->sizeDelta().y;
    const float m = -rows[row - 1]->localPosition().y;
    // The content depth now at the viewport's middle: with l 1000, v 200 and b 0.75 it is 800 *
    // 0.25 + 100 = 300.
    const float shown = (l - v) * (1.0f - b) + v / 2.0f;
    if (m == shown) return;
    // A list no taller than its viewport does not scroll.
    if (l - v <= 0.0f) return;
    // The same formula solved for the position: with l 1000, v 200 and m 500 it gives 1 - 400 /
    // 800 = 0.5.
    scrollView->set_verticalNormalizedPosition(1.0f - (m - v / 2.0f) / (l - v));
}

void ChartScroller::DescribeFields(engine::Fields<ChartScroller>& f) {
    f("scrollView", &ChartScroller::scrollView)("rows", &ChartScroller::rows);
}

}  // namespace orvane
