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
}

namespace orvane {

// Scrolls the chart list so that one of its rows sits in the middle of the viewport.
class ChartScroller : public engine::MonoBehaviour {
public:
    static constexpr const char* NoRowLog = "ChartScroller: no row {} among {}";

    engine::Ref<ui::ScrollRect> scrollView;
    // The list's rows in order.
    std::vector<engine::Ref<ui::RectTransform>> rows;

    // Row 1 is the first. The position stays when the row is centred already, when the content is
    // not taller than the viewport, and for a row outside the list (with a warning).
    void ScrollToRow(std::int32_t row);

    static void DescribeFields(engine::Fields<ChartScroller>& f);
};

}  // namespace orvane
