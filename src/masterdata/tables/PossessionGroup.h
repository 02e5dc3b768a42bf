#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "masterdata/PossessionGroup_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A body a new game may start with (key: Id); only rows with IsInitial apply.
class PossessionGroup final : public TableRow<masterdata::PossessionGroup, masterdata::PossessionGroupList, int32_t> {
public:
    static constexpr std::string_view TableName = "PossessionGroup";
    using TableRow::TableRow;

    // The body numbers a new game records, in table order; repeats are kept.
    static std::vector<int32_t> NewGameBodies(std::span<const PossessionGroup> rows);
};

using PossessionGroupList = TableList<PossessionGroup>;

}  // namespace orvane
