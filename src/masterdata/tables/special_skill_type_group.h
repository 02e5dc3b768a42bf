#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/special_skill_type_group_generated.h"

namespace orvane {

// A row of the special skill type groups (key: Id): one type mark of a group.
class special_skill_type_group final
    : public TableRow<masterdata::special_skill_type_group, masterdata::special_skill_type_groupList, int32_t> {
public:
    static constexpr std::string_view TableName = "special_skill_type_group";
    // The mark that draws no icon; n > 0 is the n-th icon of the type icon set.
    static constexpr int32_t NoIcon = 0;

    using TableRow::TableRow;

    // The type marks of a group in table order; empty when the group has no rows.
    static std::vector<int32_t> MarksOf(const std::vector<special_skill_type_group>& rows, int32_t groupId);
};

using special_skill_type_groupList = TableList<special_skill_type_group>;

}  // namespace orvane
