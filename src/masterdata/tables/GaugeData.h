#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "masterdata/GaugeData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// The zone widths of the reel game gauge (key: Id; only row 1 is read), in percent of the gauge.
class GaugeData final : public TableRow<masterdata::GaugeData, masterdata::GaugeDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "GaugeData";
    static constexpr int32_t RowId = 1;
    static constexpr int32_t ZoneCount = 4;
    // The needle runs from -510 to +510 around the centre.
    static constexpr float GaugeWidth = 1020.0f;
    using TableRow::TableRow;

    // Width of zone k (0 to 3); 0 for any other k.
    int32_t Width(int32_t zone) const;
    // The innermost zone whose centred band holds x (limits inclusive); none when no band does.
    std::optional<int32_t> ZoneOf(float x) const;
    // The zone after a stop at x: the previous zone when no band holds x.
    int32_t ZoneAfterStop(float x, int32_t previous) const { return ZoneOf(x).value_or(previous); }
    // The left and right inset of band k in a view of the given width.
    float BandInset(int32_t zone, float viewWidth) const;
};

using GaugeDataList = TableList<GaugeData>;

}  // namespace orvane
