#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "masterdata/DropItemTableData_generated.h"
#include "masterdata/tables/DropDraw.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A drop table row (key: Id): a weighted draw among nothing and three entries.
class DropItemTableData final : public TableRow<masterdata::DropItemTableData, masterdata::DropItemTableDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "DropItemTableData";
    using TableRow::TableRow;

    // The first row of the table number; the empty row (which draws nothing) when none.
    static DropItemTableData OfTable(const MasterDataHost& host, int32_t tableId);

    // The outcome for a in [0, weight sum); none when every weight is 0.
    std::optional<DropOutcome> Pick(int64_t a) const { return DropDraw::Pick(*Get(), a); }
    // Pick with a drawn by engine::Random.
    std::optional<DropOutcome> Draw() const { return DropDraw::Draw(*Get(), TableName); }

    // Whether a breakable object keeps this row: its Id is not 0 and the ItemData rows of all three
    // entries exist (item 0 included: it needs a row of Id 0). When a row is missing, four errors
    // are logged: the row's Id and the three items.
    bool IsStorable(const MasterDataHost& host) const;
};

using DropItemTableDataList = TableList<DropItemTableData>;

}  // namespace orvane
