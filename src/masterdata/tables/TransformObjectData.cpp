/*
 * Chooses the state row of a transform object: Pick scans all rows, filters them by object and
 * AppliesAt, and keeps the highest Id.
 */
#include "masterdata/tables/TransformObjectData.h"

namespace orvane {

// Count 5 gives 2 + 1 = 3, and count 6 gives 3 + 0 = 3.
int32_t TransformObjectData::Phase(int32_t cycleCount) { return cycleCount / 2 + cycleCount % 2; }

bool TransformObjectData::AppliesAt(int32_t phase, int32_t cycleParity, const FlagTest& flagIsSet) const {
    const auto* r = Get();
    if (r->MinPhase() > phase) return false;
    const std::string_view flag = Text(r->RequiredFlag());
    // An empty flagIsSet counts as the flag being unset; calling it would throw.
    if (!flag.empty() && !(flagIsSet && flagIsSet(flag))) return false;
    // A parity other than 0 or 1 matches no row.
    return (r->OnOddCycle() && cycleParity == 1) || (r->OnEvenCycle() && cycleParity == 0);
}

TransformObjectData TransformObjectData::Pick(const std::vector<TransformObjectData>& all, int32_t transformObjectId,
                                              int32_t phase, int32_t cycleParity, const FlagTest& flagIsSet) {
    TransformObjectData best;
    for (const auto& row : all) {
        if (row->TransformObjectId() != transformObjectId || !row.AppliesAt(phase, cycleParity, flagIsSet)) continue;
        // Keys compared directly: their difference overflows for keys far apart.
        if (!best.HasBuffer() || row->Id() > best->Id()) best = row;
    }
    return best;
}

}  // namespace orvane
