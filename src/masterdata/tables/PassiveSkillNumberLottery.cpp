/*
 * Picks a row for a rarity by weight and turns a row's three percent chances into a count from 0
 * to 3. Draw filters the table through OfRarity and hands the matches to WeightedLottery;
 * RollCount then works on a single row, such as the drawn one.
 */
#include "masterdata/tables/PassiveSkillNumberLottery.h"

#include "engine/math/Random.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/WeightedLottery.h"

namespace orvane {

std::vector<PassiveSkillNumberLottery> PassiveSkillNumberLottery::OfRarity(const MasterDataHost& host, int32_t rarity) {
    auto rows = host.FindAll<PassiveSkillNumberLottery>(
        [rarity](const PassiveSkillNumberLottery& r) { return r->Rarity() == rarity; });
    return rows ? std::move(*rows) : std::vector<PassiveSkillNumberLottery>();
}

PassiveSkillNumberLottery PassiveSkillNumberLottery::Draw(const MasterDataHost& host, int32_t rarity) {
    return WeightedLottery::Draw(OfRarity(host, rarity), &WeightOf, TableName);
}

int32_t PassiveSkillNumberLottery::CountSuccesses(int32_t chance1, int32_t chance2, int32_t chance3) {
    int32_t n = 0;
    // Range excludes its upper bound, so 101 gives rolls of 1 to 100.
    for (int32_t chance : {chance1, chance2, chance3})
        if (Succeeds(chance, engine::Random::Range(1, 101))) ++n;
    return n;
}

int32_t PassiveSkillNumberLottery::RollCount() const {
    return CountSuccesses(Get()->Chance1(), Get()->Chance2(), Get()->Chance3());
}

}  // namespace orvane
