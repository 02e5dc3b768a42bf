/*
 * Gathers the rows that share one TableId through the host's FindAll. A missing result becomes an
 * empty vector, so callers can loop over the return value without a check.
 */
#include "masterdata/tables/WeaponPassiveSkillTableData.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<WeaponPassiveSkillTableData> WeaponPassiveSkillTableData::OfTable(const MasterDataHost& host,
                                                                              int32_t tableId) {
    auto rows = host.FindAll<WeaponPassiveSkillTableData>(
        [tableId](const WeaponPassiveSkillTableData& r) { return r->TableId() == tableId; });
    return rows ? std::move(*rows) : std::vector<WeaponPassiveSkillTableData>();
}

}  // namespace orvane
