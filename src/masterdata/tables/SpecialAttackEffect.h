#pragma once
#include <cstdint>
#include <string_view>

#include "masterdata/SpecialAttackEffect_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

// A row of the special attack effect table (key: Id); loaded and indexed, no rules.
class SpecialAttackEffect final
    : public TableRow<masterdata::SpecialAttackEffect, masterdata::SpecialAttackEffectList, int32_t> {
public:
    static constexpr std::string_view TableName = "SpecialAttackEffect";
    using TableRow::TableRow;
};

using SpecialAttackEffectList = TableList<SpecialAttackEffect>;

}  // namespace orvane
