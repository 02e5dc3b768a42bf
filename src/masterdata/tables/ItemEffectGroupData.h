#pragma once
#include <string_view>

#include "masterdata/ItemEffectGroupData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// An effect group row (key: Id); stored and exposed, read by nothing.
class ItemEffectGroupData final
    : public TableRow<masterdata::ItemEffectGroupData, masterdata::ItemEffectGroupDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ItemEffectGroupData";
    using TableRow::TableRow;
};

using ItemEffectGroupDataList = TableList<ItemEffectGroupData>;

}  // namespace orvane
