/*
 * Collects an enemy group's rows, turning an absent result into an empty vector so that callers
 * can loop without a check.
 */
#include "masterdata/tables/EnemyGroup.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<EnemyGroup> EnemyGroup::OfGroup(const MasterDataHost& host, int32_t groupId) {
    auto rows = host.FindAll<EnemyGroup>([groupId](const EnemyGroup& r) { return r->GroupId() == groupId; });
    return rows ? std::move(*rows) : std::vector<EnemyGroup>();
}

}  // namespace orvane
