/*
 * Looks up an owner's skill row and lays out its group keys for the twelve-slot page.
 */
#include "masterdata/tables/normal_skill.h"

namespace orvane {

normal_skill normal_skill::OfOwner(const std::vector<normal_skill>& rows, int32_t ownerId) {
    for (const auto& row : rows)
        if (row->OwnerId() == ownerId) return row;
    return {};
}

std::array<int32_t, 12> normal_skill::TwelveSlotKeys() const {
    const auto* r = Get();
    // Positions are page slots, not key numbers: index 2 holds GroupKey5, index 3 GroupKey4.
    return {r->GroupKey2(), r->GroupKey3(), r->GroupKey5(),  r->GroupKey4(),  r->GroupKey6(),  r->GroupKey7(),
            r->GroupKey9(), r->GroupKey9(), r->GroupKey10(), r->GroupKey11(), r->GroupKey12(), r->GroupKey13()};
}

}  // namespace orvane
