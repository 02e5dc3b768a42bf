#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/EnemyGroup_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of an enemy group (key: Id).
class EnemyGroup final : public TableRow<masterdata::EnemyGroup, masterdata::EnemyGroupList, int32_t> {
public:
    static constexpr std::string_view TableName = "EnemyGroup";
    using TableRow::TableRow;

    // The rows of one group in table order; empty when none matches or there is no table.
    static std::vector<EnemyGroup> OfGroup(const MasterDataHost& host, int32_t groupId);
};

using EnemyGroupList = TableList<EnemyGroup>;

}  // namespace orvane
