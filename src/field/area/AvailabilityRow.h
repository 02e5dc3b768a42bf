#pragma once

#include <cstdint>
#include <string>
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

    AvailabilityRow() = default;
    explicit AvailabilityRow(std::vector<bool> columns) : Columns(std::move(columns)) {}
    void Add(bool value) { Columns.push_back(value); }

    // The logged texts of a lookup outside the table; the argument is the record's identification.
    static constexpr const char* MissingRowLog = "Area: the availability table of {} has no row for the milestone level";
    static constexpr const char* MissingColumnLog = "Area: the availability table of {} has no column for the chart position";

    // The entry for the level (from 1) and column (from 0). A level or column the table does not
    // cover logs an error naming the record and answers false.
    static bool Lookup(const std::vector<AvailabilityRow>& table, int32_t level, int64_t column, const std::string& who);

    static void DescribeFields(engine::Fields<AvailabilityRow>& f);
};

}  // namespace orvane
