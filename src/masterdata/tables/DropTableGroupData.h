#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "masterdata/DropTableGroupData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A drop group (key: Id): the item table and the money table of a group number.
class DropTableGroupData final
    : public TableRow<masterdata::DropTableGroupData, masterdata::DropTableGroupDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "DropTableGroupData";
    using TableRow::TableRow;

    // The first group whose GroupId is the defeated enemy's rarity; none when there is none.
    static std::optional<DropTableGroupData> OfRarity(const MasterDataHost& host, int32_t rarity);
    // The first group whose ItemTableId is a breakable object's drop number; the empty row when none.
    static DropTableGroupData OfDropNumber(const MasterDataHost& host, int32_t dropNumber);
};

using DropTableGroupDataList = TableList<DropTableGroupData>;

}  // namespace orvane
