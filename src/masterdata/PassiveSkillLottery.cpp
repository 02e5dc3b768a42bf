/*
 * Draws the passive skills of a weapon in three stages: a rarity, a row that sets the number of
 * rolls and the skill group, then one skill per position. Each stage's result selects the rows of
 * the next.
 */
#include "masterdata/PassiveSkillLottery.h"

#include "masterdata/MasterDataHost.h"
#include "masterdata/PassiveSkillNumberLottery.h"
#include "masterdata/RarityLottery.h"
#include "masterdata/WeightedLottery.h"

namespace orvane {

std::vector<PassiveSkillLottery> PassiveSkillLottery::OfPosition(const MasterDataHost& host, int32_t groupId,
                                                                 int32_t position) {
    auto rows = host.FindAll<PassiveSkillLottery>(
        [groupId](const PassiveSkillLottery& r) { return r->GroupId() == groupId; });
    // Stays empty when the host gives no result or no row of the group has this position.
    std::vector<PassiveSkillLottery> result;
    if (rows)
        for (const auto& row : *rows)
            if (row->Position() == position) result.push_back(row);
    return result;
}

PassiveSkillLottery PassiveSkillLottery::Draw(const MasterDataHost& host, int32_t groupId, int32_t position) {
    return WeightedLottery::Draw(OfPosition(host, groupId, position), &WeightOf, TableName);
}

std::array<int32_t, 3> PassiveSkillLottery::DrawSkills(const MasterDataHost& host,
                                                       const PassiveSkillNumberLottery& numberRow) {
    std::array<int32_t, 3> skills{};
    const int32_t n = numberRow.RollCount();
    // Positions count from 1 and array slots from 0: with a RollCount of 2, positions 1 and 2 fill
    // slots 0 and 1, and slot 2 keeps 0.
    for (int32_t p = 1; p <= n; ++p) skills[static_cast<size_t>(p - 1)] = Draw(host, numberRow->SkillGroupId(), p)->SkillId();
    return skills;
}

PassiveSkillLottery::Outcome PassiveSkillLottery::DrawForWeapon(const MasterDataHost& host, int32_t weaponId) {
    Outcome outcome;
    outcome.Rarity = RarityLottery::Draw(host, weaponId)->Rarity();
    outcome.SkillIds = DrawSkills(host, PassiveSkillNumberLottery::Draw(host, outcome.Rarity));
    return outcome;
}

}  // namespace orvane
