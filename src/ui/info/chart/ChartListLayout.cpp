/*
 * Sums row heights to size the scroll content, and later uses that sum to turn a row's position
 * into a scrollbar value. Layout has to run before ScrollToItem whenever the rows or their heights
 * change, because the scroll is worked out from the stored TotalHeight.
 */
#include "ui/info/chart/ChartListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/Slider.h"

#include <algorithm>

ENGINE_REGISTER_TYPE_NAMED(orvane::ChartListLayout, ChartListLayout)

namespace orvane {

namespace {

float HeightOf(const engine::Ref<ui::RectTransform>& item) { return item ? item->sizeDelta().y : 0.0f; }

void SetImageEnabled(engine::GameObject* object, bool enabled) {
    if (!object) return;
    if (const auto image = object->GetComponent<ui::Image>()) image->set_enabled(enabled);
}

}  // namespace

void ChartListLayout::Layout(std::int32_t count) {
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. Rows
    // past the count are left out of the height but not hidden.
    const std::size_t shown = std::min(Items.size(), static_cast<std::size_t>(std::max(count, 0)));
    TotalHeight = 0.0f;
    for (std::size_t i = 0; i < shown; ++i) TotalHeight += HeightOf(Items[i]);
    if (!Scroll) return;
    if (const engine::Ref<ui::RectTransform> content = Scroll->content())
        content->set_sizeDelta({content->sizeDelta().x, TotalHeight + ContentPadding});
    if (const engine::Ref<ui::Scrollbar> bar = Scroll->verticalScrollbar()) {
        // Tests the count asked for, not the rows found. Just the images are switched, so the bar
        // keeps its value.
        const bool scrolls = count > RowsWithoutScrollbar;
        SetImageEnabled(bar->gameObject().get(), scrolls);
        if (const engine::Ref<ui::RectTransform> handle = bar->handleRect()) SetImageEnabled(handle->gameObject().get(), scrolls);
    }
}

void ChartListLayout::ScrollToItem(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size() || !Scroll) return;
    const engine::Ref<ui::Scrollbar> bar = Scroll->verticalScrollbar();
    const ui::RectTransform* viewport = Scroll->viewRect();
    if (!bar || !viewport) return;
    const float v = bar->value();
    const float H = viewport->rect().height();
    const float T = TotalHeight;
    // Rows no taller than the viewport do not scroll.
    if (T - H <= 0.0f) return;
    float top = 0.0f;
    for (std::int32_t i = 0; i < index; ++i) top += HeightOf(Items[static_cast<std::size_t>(i)]);
    const float bottom = top + HeightOf(Items[static_cast<std::size_t>(index)]);
    // Middle of the visible part from the top. With T 600, H 200 and v 1 it is 100, showing 0 to
    // 200; a row from 250 to 300 sets 1 - 100 / 400 = 0.75, which shows 100 to 300.
    const float w = (T - H) * (1.0f - v) + H / 2.0f;
    if (top < w - H / 2.0f)
        bar->set_value(1.0f - top / (T - H));
    else if (bottom > w + H / 2.0f)
        bar->set_value(1.0f - (bottom - H) / (T - H));
}

void ChartListLayout::DescribeFields(engine::Fields<ChartListLayout>& f) {
    f("Items", &ChartListLayout::Items)("Scroll", &ChartListLayout::Scroll)("TotalHeight", &ChartListLayout::TotalHeight);
}

}  // namespace orvane
