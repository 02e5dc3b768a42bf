#include "ui/hud/parts/HudChartHolder.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudChartHolder, HudChartHolder)

namespace orvane {

task::Task<void> HudChartHolder::UpdateChartAsync() {
    // The chart model joins with the chart screens; until then an update only counts.
    ++updateCount_;
    co_return;
}

void HudChartHolder::RefreshChartState() {
    // The unit states and the current location come with the chart model; until then a refresh
    // only counts.
    ++refreshCount_;
}

}  // namespace orvane
