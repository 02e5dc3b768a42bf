#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "task/Task.h"

namespace orvane {

// The HUD part that keeps the run's world-progression chart.
class HudChartHolder : public engine::MonoBehaviour {
public:
    // Recomputes the chart; callers may leave it running.
    task::Task<void> UpdateChartAsync();
    // Re-evaluates the chart's unit states, then its current location (not a recompute).
    void RefreshChartState();
    // Chart updates run so far.
    std::int32_t UpdateCount() const { return updateCount_; }
    // State refreshes run so far.
    std::int32_t RefreshCount() const { return refreshCount_; }

private:
    std::int32_t updateCount_ = 0;
    std::int32_t refreshCount_ = 0;
};

}  // namespace orvane
