#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"
#include "masterdata/special_skill_generated.h"
#include "masterdata/tables/special_skill_type_group.h"

namespace orvane {

// A row of the special skill table (key: Id).
class special_skill final : public TableRow<masterdata::special_skill, masterdata::special_skillList, int32_t> {
public:
    static constexpr std::string_view TableName = "special_skill";
    // The type group whose detail line takes the first suffix.
    static constexpr int32_t FirstSuffixGroup = 1;

    using TableRow::TableRow;

    // NumberText read as a signed 32-bit decimal (surrounding white space allowed); 0 when it is absent
    // or not a number.
    int32_t Number() const;
    // The type marks of the skill's TypeGroup, in table order.
    std::vector<int32_t> TypeMarks(const std::vector<special_skill_type_group>& groups) const;
    bool UsesFirstSuffix() const { return Get()->TypeGroup() == FirstSuffixGroup; }

    // The special-skill list: rows with a positive ListOrder in ascending ListOrder, one per value (the
    // first in table order keeps a shared value).
    static std::vector<special_skill> Listed(const std::vector<special_skill>& all);
};

using special_skillList = TableList<special_skill>;

}  // namespace orvane
