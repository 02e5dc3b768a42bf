/*
 * Decides the two halves of an event condition from the counters: RequirementsMet for the keys
 * that must be set, NotBlocked for the keys that must be clear. Both are pure reads of the flag
 * store through AreaCounters.
 */
#include "field/AreaEventCondition.h"

#include "field/AreaCounters.h"

#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {

namespace {
// An empty key list passes here but fails in AnySet, so RequirementsMet has to test AnySecondary
// for emptiness itself. Any non-zero count is set, a negative one included.
bool AllSet(const std::vector<std::string>& keys, std::int32_t (*count)(const std::string&)) {
    return std::all_of(keys.begin(), keys.end(), [count](const std::string& key) { return count(key) != 0; });
}
bool AnySet(const std::vector<std::string>& keys, std::int32_t (*count)(const std::string&)) {
    return std::any_of(keys.begin(), keys.end(), [count](const std::string& key) { return count(key) != 0; });
}
}  // namespace

bool AreaEventCondition::RequirementsMet() const {
    return AllSet(AllCounters, AreaCounters::Count) && AllSet(AllSecondary, AreaCounters::Secondary) &&
           (AnySecondary.empty() || AnySet(AnySecondary, AreaCounters::Secondary));
}

bool AreaEventCondition::NotBlocked() const {
    // One set key in one of the three lists is enough to block.
    return !AnySet(NoCounters, AreaCounters::Count) && !AnySet(NoSecondaryB, AreaCounters::Secondary) &&
           !AnySet(NoSecondaryA, AreaCounters::Secondary);
}

void AreaEventCondition::DescribeFields(engine::Fields<AreaEventCondition>& f) {
    using C = AreaEventCondition;
    f("ResultId", &C::ResultId)("CharacterId", &C::CharacterId)("Names", &C::Names)("AnySecondary", &C::AnySecondary)(
        "NoSecondaryA", &C::NoSecondaryA)("AllCounters", &C::AllCounters)("AllSecondary", &C::AllSecondary)(
        "NoCounters", &C::NoCounters)("NoSecondaryB", &C::NoSecondaryB);
}

}  // namespace orvane
