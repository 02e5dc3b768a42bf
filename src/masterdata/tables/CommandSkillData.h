#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/CommandSkillData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of the command skill table, kept without a reader (key: Id).
class CommandSkillData final : public TableRow<masterdata::CommandSkillData, masterdata::CommandSkillDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "CommandSkillData";
    using TableRow::TableRow;
};

using CommandSkillDataList = TableList<CommandSkillData>;

}  // namespace orvane
