#pragma once
#include <string>
#include <string_view>

#include "masterdata/SkillData_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

using SkillCategory = masterdata::SkillCategory;
using SkillClass = masterdata::SkillClass;

// A skill by name and two classifications (key: Id).
class SkillData final : public TableRow<masterdata::SkillData, masterdata::SkillDataList, int32_t> {
public:
    static constexpr std::string_view TableName = "SkillData";
    using TableRow::TableRow;

    // The member names of the two classifications; a value without a member reads as its number.
    std::string CategoryName() const;
    std::string ClassName() const;
};

using SkillDataList = TableList<SkillData>;

}  // namespace orvane
