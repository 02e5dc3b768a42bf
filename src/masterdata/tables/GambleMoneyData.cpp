/*
 * Picks the dice game's stake row by day and capped milestone level together.
 */
#include "masterdata/tables/GambleMoneyData.h"

#include <algorithm>

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

GambleMoneyData GambleMoneyData::StakeRow(const MasterDataHost& host, int32_t day, int32_t milestoneLevel) {
    // Only the upper end is capped: level 12 looks up 9, while 4 stays 4.
    const int32_t level = std::min(milestoneLevel, MaxMilestoneLevel);
    return host.Find<GambleMoneyData>(
        [day, level](const GambleMoneyData& r) { return r->Day() == day && r->MilestoneLevel() == level; });
}

}  // namespace orvane
