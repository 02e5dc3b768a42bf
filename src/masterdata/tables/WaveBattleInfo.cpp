/*
 * Collects one wave group's rows through the host's FindAll and turns a missing result into an
 * empty vector.
 */
#include "masterdata/tables/WaveBattleInfo.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

std::vector<WaveBattleInfo> WaveBattleInfo::OfGroup(const MasterDataHost& host, int32_t groupId) {
    auto rows = host.FindAll<WaveBattleInfo>([groupId](const WaveBattleInfo& r) { return r->GroupId() == groupId; });
    return rows ? std::move(*rows) : std::vector<WaveBattleInfo>();
}

}  // namespace orvane
