#pragma once

#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// One row of an availability table: row r belongs to milestone level r + 1, one column per chart
// position.
struct AvailabilityRow {
    std::vector<bool> Columns;

    static void DescribeFields(engine::Fields<AvailabilityRow>& f);
};

}  // namespace orvane
