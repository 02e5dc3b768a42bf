#pragma once
#include <string_view>

#include "masterdata/PassiveSkill_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of PassiveSkill: a passive skill: the id selects the handler, Param1 to Param3 its parameters.
class PassiveSkill final : public TableRow<masterdata::PassiveSkill, masterdata::PassiveSkillList, int32_t> {
public:
    static constexpr std::string_view TableName = "PassiveSkill";
    using TableRow::TableRow;
};

using PassiveSkillList = TableList<PassiveSkill>;

}  // namespace orvane
