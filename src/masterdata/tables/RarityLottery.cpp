/*
 * Draws a weighted rarity row for a weapon, with OfWeapon supplying the candidates to
 * WeightedLottery.
 */
#include "masterdata/tables/RarityLottery.h"

#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/WeightedLottery.h"

namespace orvane {

std::vector<RarityLottery> RarityLottery::OfWeapon(const MasterDataHost& host, int32_t weaponId) {
    auto rows = host.FindAll<RarityLottery>([weaponId](const RarityLottery& r) { return r->WeaponId() == weaponId; });
    // A missing table and a weapon without rows both become an empty vector, so Draw treats them
    // alike.
    return rows ? std::move(*rows) : std::vector<RarityLottery>();
}

RarityLottery RarityLottery::Draw(const MasterDataHost& host, int32_t weaponId) {
    return WeightedLottery::Draw(OfWeapon(host, weaponId), &WeightOf, TableName);
}

}  // namespace orvane
