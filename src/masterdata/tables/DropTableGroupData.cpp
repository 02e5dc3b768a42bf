/*
 * Finds a drop group from either end: by GroupId for an enemy's rarity, or by ItemTableId for a
 * breakable object's drop number.
 */
#include "masterdata/tables/DropTableGroupData.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::optional<DropTableGroupData> DropTableGroupData::OfRarity(const MasterDataHost& host, int32_t rarity) {
    auto rows =
        host.FindAll<DropTableGroupData>([rarity](const DropTableGroupData& r) { return r->GroupId() == rarity; });
    // An absent result and an empty list both become nullopt, so front() is reached only with at
    // least one row.
    if (!rows || rows->empty()) return std::nullopt;
    return rows->front();
}

DropTableGroupData DropTableGroupData::OfDropNumber(const MasterDataHost& host, int32_t dropNumber) {
    return host.Find<DropTableGroupData>(
        [dropNumber](const DropTableGroupData& r) { return r->ItemTableId() == dropNumber; });
}

}  // namespace orvane
