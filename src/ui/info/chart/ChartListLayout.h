#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// A vertical list of rows of different heights: sizes its content to the rows shown and scrolls
// so that a row is in view.
class ChartListLayout : public engine::MonoBehaviour {
public:
    // Space above and below the rows.
    static constexpr float ContentPadding = 10.0f + 5.0f;
    // Up to this many rows show no scrollbar.
    static constexpr std::int32_t RowsWithoutScrollbar = 2;

    std::vector<engine::Ref<ui::RectTransform>> Items;
    engine::Ref<ui::ScrollRect> Scroll;
    // The height of the rows last laid out.
    float TotalHeight = 0.0f;

    // The content takes the height of the first count rows plus the padding; the scrollbar's
    // graphics show for more than two rows.
    void Layout(std::int32_t count);
    // Writes the scrollbar's value that brings the row (0-based) in whole with the least scrolling;
    // nothing when it is in view, when the rows are not taller than the viewport, or without a
    // scrollbar.
    void ScrollToItem(std::int32_t index);

    static void DescribeFields(engine::Fields<ChartListLayout>& f);
};

}  // namespace orvane
