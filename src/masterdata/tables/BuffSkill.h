#pragma once
#include <string_view>
#include <vector>

#include "masterdata/BuffSkill_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class BuffSkillEffect;
class MasterDataHost;

// A row of BuffSkill: the buff skill of a weapon, its effect group, visual effect and text key.
class BuffSkill final : public TableRow<masterdata::BuffSkill, masterdata::BuffSkillList, int32_t> {
public:
    static constexpr std::string_view TableName = "BuffSkill";
    using TableRow::TableRow;

    // The first row of the weapon in table order; the empty row when none.
    static BuffSkill OfWeapon(const MasterDataHost& host, int32_t weaponId);
    // The effects the skill activates: its group's rows with a handled kind, in table order.
    std::vector<BuffSkillEffect> Effects(const MasterDataHost& host) const;
};

using BuffSkillList = TableList<BuffSkill>;

}  // namespace orvane
