#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/GaugeTypeData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/tables/YakuData.h"

namespace orvane {

// Extra draw weight of a combination kind for one game variant and gauge zone (key: Id).
class GaugeTypeData final : public TableRow<masterdata::GaugeTypeData, masterdata::GaugeTypeDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "GaugeTypeData";
    using TableRow::TableRow;

    // The bonuses of the variant and zone by kind; a kind given twice throws std::invalid_argument.
    static YakuData::Bonus BonusOf(const std::vector<GaugeTypeData>& rows, int32_t variant, int32_t zone);
    // The combination drawn for the variant and zone (engine::Random); the empty row when none is.
    static YakuData DrawYaku(const std::vector<GaugeTypeData>& rows, const std::vector<YakuData>& yaku,
                             int32_t variant, int32_t zone);
};

using GaugeTypeDataList = TableList<GaugeTypeData>;

}  // namespace orvane
