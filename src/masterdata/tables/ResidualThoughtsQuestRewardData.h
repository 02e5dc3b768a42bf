#pragma once
#include <string_view>

#include "masterdata/ResidualThoughtsQuestRewardData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A residual-thoughts reward row (key: Id); loaded and registered, read by nothing.
class ResidualThoughtsQuestRewardData final : public TableRow<masterdata::ResidualThoughtsQuestRewardData, masterdata::ResidualThoughtsQuestRewardDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "ResidualThoughtsQuestRewardData";
    using TableRow::TableRow;
};

using ResidualThoughtsQuestRewardDataList = TableList<ResidualThoughtsQuestRewardData>;

}  // namespace orvane
