/*
 * Looks up one cell of an availability table, turning a position outside it into a logged error
 * and false.
 */
#include "field/area/AvailabilityRow.h"

#include "engine/core/Debug.h"
#include "engine/serialization/Fields.h"

#include <fmt/format.h>

namespace orvane {

bool AvailabilityRow::Lookup(const std::vector<AvailabilityRow>& table, int32_t level, int64_t column,
                             const std::string& who) {
    // With three rows, level 3 reads table[2], while levels 0 and 4 are refused. Level 0 needs the
    // first test, as it would pass the size test and then index -1.
    if (level < 1 || static_cast<size_t>(level) > table.size()) {
        engine::Debug::LogError(fmt::format(fmt::runtime(MissingRowLog), who));
        return false;
    }
    const std::vector<bool>& columns = table[static_cast<size_t>(level - 1)].Columns;
    if (column < 0 || static_cast<uint64_t>(column) >= columns.size()) {
        engine::Debug::LogError(fmt::format(fmt::runtime(MissingColumnLog), who));
        return false;
    }
    return columns[static_cast<size_t>(column)];
}

void AvailabilityRow::DescribeFields(engine::Fields<AvailabilityRow>& f) { f("Columns", &AvailabilityRow::Columns); }

}  // namespace orvane
