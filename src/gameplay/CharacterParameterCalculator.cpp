#include "gameplay/CharacterParameterCalculator.h"

#include "masterdata/BodyTag.h"
#include "masterdata/MasterDataHost.h"
#include "masterdata/TagNameMatcher.h"

namespace orvane {

bool CharacterParameterCalculator::BodyTagMatchesId(int32_t tagId) const {
    bool match = false;
    if (TagNameMatcher::TryGetRemembered(bodyTagId_, tagId, match)) return match;
    // Without master data both tags read as missing, which counts as one group.
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const BodyTag mine = host ? host->Get<BodyTag>(bodyTagId_) : BodyTag();
    const BodyTag theirs = host ? host->Get<BodyTag>(tagId) : BodyTag();
    return TagNameMatcher::MatchPrefixAndRemember(mine, theirs);
}

}  // namespace orvane
