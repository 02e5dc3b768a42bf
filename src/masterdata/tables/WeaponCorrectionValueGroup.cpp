/*
 * Finds the correction row for a group and milestone level, then rolls a value from each of its
 * four ranges. The host overload of Pick only fetches the table and leaves the matching to the
 * vector overload.
 */
#include "masterdata/tables/WeaponCorrectionValueGroup.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

WeaponCorrectionValueGroup WeaponCorrectionValueGroup::Pick(const std::vector<WeaponCorrectionValueGroup>& all,
                                                            int32_t groupId, int32_t milestoneLevel) {
    // Only the upper end is clamped: level 12 searches for 9, while a negative level is searched
    // as given.
    const int32_t level = std::min(milestoneLevel, MaxMilestoneLevel);
    for (const auto& row : all) {
        if (row->GroupId() == groupId && row->MilestoneLevel() == level) return row;
    }
    return {};
}

WeaponCorrectionValueGroup WeaponCorrectionValueGroup::Pick(const MasterDataHost& host, int32_t groupId,
                                                            int32_t milestoneLevel) {
    const auto all = host.GetAll<WeaponCorrectionValueGroup>();
    return all ? Pick(*all, groupId, milestoneLevel) : WeaponCorrectionValueGroup();
}

WeaponCorrectionValueGroup::Draws WeaponCorrectionValueGroup::Draw() const {
    const auto* r = Get();
    Draws d;
    // A range of 5 to 8 yields 5, 6 or 7. The calls share one random source, so reordering them
    // changes which field receives which draw.
    d.A = engine::Random::Range(r->RangeAMin(), r->RangeAMax());
    d.B = engine::Random::Range(r->RangeBMin(), r->RangeBMax());
    d.C = engine::Random::Range(r->RangeCMin(), r->RangeCMax());
    d.D = engine::Random::Range(r->RangeDMin(), r->RangeDMax());
    return d;
}

}  // namespace orvane
