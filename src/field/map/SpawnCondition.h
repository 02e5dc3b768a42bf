#pragma once

#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// One alternative condition of a spawn point: flags that must all be set, the chart positions and
// the milestone levels at which the point is active. An empty slot list accepts every position.
struct SpawnCondition {
    std::vector<std::string> Flags;
    // One slot per chart position (authored with 5).
    std::vector<bool> ChartSlots = [] {
        std::vector<bool> slots;
        slots.reserve(5);
        return slots;
    }();
    // One slot per milestone level 1..9.
    std::vector<bool> MilestoneSlots = [] {
        std::vector<bool> slots;
        slots.reserve(9);
        return slots;
    }();

    static void DescribeFields(engine::Fields<SpawnCondition>& f);
};

}  // namespace orvane
