#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/normal_skill_type_group_generated.h"

namespace orvane {

// One kind value of a skill page slot group (key: Id).
class normal_skill_type_group final
    : public TableRow<masterdata::normal_skill_type_group, masterdata::normal_skill_type_groupList, int32_t> {
public:
    static constexpr std::string_view TableName = "normal_skill_type_group";
    using TableRow::TableRow;

    // The kinds a slot with the group key shows, in table order; empty when no row carries the key.
    static std::vector<int32_t> Kinds(const std::vector<normal_skill_type_group>& rows, int32_t groupKey);
};

using normal_skill_type_groupList = TableList<normal_skill_type_group>;

}  // namespace orvane
