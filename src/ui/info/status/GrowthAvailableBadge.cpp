/*
 * Decides whether the badge shows by looking up the row one level above the current step in each
 * growth table and comparing its cost with the points.
 */
#include "ui/info/status/GrowthAvailableBadge.h"

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/SoulStrengthGrowthData.h"
#include "masterdata/tables/SoulTrunkGrowthData.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::GrowthAvailableBadge, GrowthAvailableBadge)

namespace orvane {

namespace {

// With step 2 and 100 points, a level 3 row costing 100 leaves 0 and counts as affordable. No such
// row, as after the last step, gives false.
template <class T>
bool CanBuyNext(int32_t step, int32_t points) {
    if (!MasterDataHost::HasInstance()) return false;
    const T next = MasterDataHost::Instance()->Find<T>([step](const T& row) { return row->Level() == step + 1; });
    return next && points - next->Cost() >= 0;
}

}  // namespace

bool GrowthAvailableBadge::CanGrowStrength() const {
    return CanBuyNext<SoulStrengthGrowthData>(GameState::StrengthStep, points);
}

bool GrowthAvailableBadge::CanGrowTrunk() const { return CanBuyNext<SoulTrunkGrowthData>(GameState::TrunkStep, points); }

void GrowthAvailableBadge::Refresh() {
    // Stored first, because both checks below read this field.
    points = GameState::GrowthPoints;
    const bool shown = points != 0 && (CanGrowStrength() || CanGrowTrunk());
    if (badge) badge->SetActive(shown);
}

}  // namespace orvane
