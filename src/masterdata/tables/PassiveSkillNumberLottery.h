#pragma once
#include <string_view>
#include <vector>

#include "masterdata/PassiveSkillNumberLottery_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class MasterDataHost;

// A row of PassiveSkillNumberLottery: for a rarity, three percent chances of a passive skill and the
// lottery group the skills come from.
class PassiveSkillNumberLottery final
    : public TableRow<masterdata::PassiveSkillNumberLottery, masterdata::PassiveSkillNumberLotteryList, int32_t> {
public:
    static constexpr std::string_view TableName = "PassiveSkillNumberLottery";
    using TableRow::TableRow;

    static std::vector<PassiveSkillNumberLottery> OfRarity(const MasterDataHost& host, int32_t rarity);
    // The weighted draw among the rows of a rarity; std::logic_error when it has none.
    static PassiveSkillNumberLottery Draw(const MasterDataHost& host, int32_t rarity);
    static int32_t WeightOf(const PassiveSkillNumberLottery& row) { return row->Weight(); }

    // Whether a percent chance succeeds on a roll of 1 to 100.
    static bool Succeeds(int32_t chance, int32_t roll) { return chance >= roll; }
    // Rolls the three chances in order (engine::Random, 1 to 100 each) and counts the successes:
    // 0 always fails, 100 always succeeds.
    static int32_t CountSuccesses(int32_t chance1, int32_t chance2, int32_t chance3);
    // CountSuccesses of Chance1, Chance2 and Chance3.
    int32_t RollCount() const;
};

using PassiveSkillNumberLotteryList = TableList<PassiveSkillNumberLottery>;

}  // namespace orvane
