#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "masterdata/PassiveSkillLottery_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;
class PassiveSkillNumberLottery;

// A row of PassiveSkillLottery: a weighted passive skill of one group and position.
class PassiveSkillLottery final
    : public TableRow<masterdata::PassiveSkillLottery, masterdata::PassiveSkillLotteryList, int32_t> {
public:
    static constexpr std::string_view TableName = "PassiveSkillLottery";
    using TableRow::TableRow;

    // What a new character draws: its rarity and three skill ids in position order (0: none).
    struct Outcome {
        int32_t Rarity = 0;
        std::array<int32_t, 3> SkillIds{};
    };

    static std::vector<PassiveSkillLottery> OfPosition(const MasterDataHost& host, int32_t groupId, int32_t position);
    // The weighted draw among the rows of a group and position; std::logic_error when there are none.
    static PassiveSkillLottery Draw(const MasterDataHost& host, int32_t groupId, int32_t position);
    static int32_t WeightOf(const PassiveSkillLottery& row) { return row->Weight(); }

    // Draws positions 1 to count (0..3) from the group; the positions after them stay 0.
    // std::out_of_range for a count above 3.
    static std::array<int32_t, 3> DrawSkills(const MasterDataHost& host, int32_t groupId, int32_t count);
    // Rolls the number row's chances and fills positions 1 to n from its group.
    static std::array<int32_t, 3> DrawSkills(const MasterDataHost& host, const PassiveSkillNumberLottery& numberRow);
    // The whole draw of a new character for its body's weapon: rarity, number row, rolls, skills.
    static Outcome DrawForWeapon(const MasterDataHost& host, int32_t weaponId);
};

using PassiveSkillLotteryList = TableList<PassiveSkillLottery>;

}  // namespace orvane
