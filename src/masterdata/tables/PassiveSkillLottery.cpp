/*
 * Draws a weapon's rarity and passive skills by chaining weighted lotteries. The weapon id leads
 * to a rarity, the rarity to a number row, and that row to a skill group and a count of positions.
 * Each position is then drawn separately from the group's rows for it.
 */
#include "masterdata/tables/PassiveSkillLottery.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/PassiveSkillNumberLottery.h"
#include "masterdata/tables/RarityLottery.h"
#include "masterdata/tables/WeightedLottery.h"

#include <stdexcept>
#include <string>

namespace orvane {

std::vector<PassiveSkillLottery> PassiveSkillLottery::OfPosition(const MasterDataHost& host, int32_t groupId,
                                                                 int32_t position) {
    // The host filters by group and the loop by position, which keeps the order the host returned.
    auto rows = host.FindAll<PassiveSkillLottery>(
        [groupId](const PassiveSkillLottery& r) { return r->GroupId() == groupId; });
    std::vector<PassiveSkillLottery> result;
    if (rows)
        for (const auto& row : *rows)
            if (row->Position() == position) result.push_back(row);
    return result;
}

PassiveSkillLottery PassiveSkillLottery::Draw(const MasterDataHost& host, int32_t groupId, int32_t position) {
    return WeightedLottery::Draw(OfPosition(host, groupId, position), &WeightOf, TableName);
}

std::array<int32_t, 3> PassiveSkillLottery::DrawSkills(const MasterDataHost& host, int32_t groupId, int32_t count) {
    std::array<int32_t, 3> skills{};
    // Tested before any draw, so a count that is too large neither rolls nor writes past the
    // array.
    if (count > static_cast<int32_t>(skills.size()))
        throw std::out_of_range(std::string(TableName) + ": " + std::to_string(count) + " positions asked, at most 3");
    // Positions start at 1 and array slots at 0: a count of 2 fills slots 0 and 1 and leaves slot
    // 2 at 0. A count of 0 or less draws nothing. The draws are independent, so two positions may
    // give the same skill id.
    for (int32_t p = 1; p <= count; ++p) skills[static_cast<size_t>(p - 1)] = Draw(host, groupId, p)->SkillId();
    return skills;
}

std::array<int32_t, 3> PassiveSkillLottery::DrawSkills(const MasterDataHost& host,
                                                       const PassiveSkillNumberLottery& numberRow) {
    // RollCount is called once, and its result fixes how many positions are drawn.
    return DrawSkills(host, numberRow->SkillGroupId(), numberRow.RollCount());
}

PassiveSkillLottery::Outcome PassiveSkillLottery::DrawForWeapon(const MasterDataHost& host, int32_t weaponId) {
    Outcome outcome;
    // Rarity has to be drawn first, because the number row below is drawn for it.
    outcome.Rarity = RarityLottery::Draw(host, weaponId)->Rarity();
    outcome.SkillIds = DrawSkills(host, PassiveSkillNumberLottery::Draw(host, outcome.Rarity));
    return outcome;
}

}  // namespace orvane
