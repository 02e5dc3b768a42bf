#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "masterdata/DropMoneyTableData_generated.h"
#include "masterdata/tables/DropDraw.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A drop table row (key: Id): a weighted draw among nothing and three entries.
class DropMoneyTableData final : public TableRow<masterdata::DropMoneyTableData, masterdata::DropMoneyTableDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "DropMoneyTableData";
    using TableRow::TableRow;

    // The first row of the table number; the empty row (which draws nothing) when none.
    static DropMoneyTableData OfTable(const MasterDataHost& host, int32_t tableId);

    // The outcome for a in [0, weight sum); none when every weight is 0.
    std::optional<DropOutcome> Pick(int64_t a) const { return DropDraw::Pick(*Get(), a); }
    // Pick with a drawn by engine::Random.
    std::optional<DropOutcome> Draw() const { return DropDraw::Draw(*Get(), TableName); }
};

using DropMoneyTableDataList = TableList<DropMoneyTableData>;

}  // namespace orvane
