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
    // Chart updates run so far.
    std::int32_t UpdateCount() const { return updateCount_; }

private:
    std::int32_t updateCount_ = 0;
};

}  // namespace orvane
