/*
 * Chooses a parameter group row by group and capped stage, then follows its three keys to the rows
 * they name.
 */
#include "masterdata/tables/ParamaterGroup.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

ParamaterGroup ParamaterGroup::Select(const MasterDataHost& host, int32_t groupId, int32_t milestoneLevel) {
    // Level 12 looks for stage 9 and level 4 for stage 4; a stage without a row does not fall back
    // to a lower one.
    const int32_t stage = StageOf(milestoneLevel);
    return host.Find<ParamaterGroup>(
        [groupId, stage](const ParamaterGroup& r) { return r->GroupId() == groupId && r->Stage() == stage; });
}

ParamaterGroup::Rows ParamaterGroup::Resolve(const MasterDataHost& host) const {
    return {host.Get<BodyBasicParamater>(Get()->BasicParamaterId()), host.Get<BodySubParamater>(Get()->SubParamaterId()),
            host.Get<SoulParamater>(Get()->SoulParamaterId())};
}

}  // namespace orvane
