#include "field/area/AreaEventCondition.h"

#include "field/area/AreaCounters.h"

#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {
namespace {

bool Counted(const std::string& key) { return AreaCounters::Count(key) != 0; }
bool SecondaryCounted(const std::string& key) { return AreaCounters::Secondary(key) != 0; }
bool SecondaryAbove0(const std::string& key) { return AreaCounters::Secondary(key) > 0; }

}  // namespace

bool AreaEventCondition::RequirementsMet() const {
    return std::all_of(AllCounters.begin(), AllCounters.end(), Counted) &&
           std::all_of(AllSecondary.begin(), AllSecondary.end(), SecondaryCounted) &&
           (AnySecondary.empty() || std::any_of(AnySecondary.begin(), AnySecondary.end(), SecondaryAbove0));
}

bool AreaEventCondition::NotBlocked() const {
    return std::none_of(NoCounters.begin(), NoCounters.end(), Counted) &&
           std::none_of(NoSecondaryB.begin(), NoSecondaryB.end(), SecondaryCounted) &&
           std::none_of(NoSecondaryA.begin(), NoSecondaryA.end(), SecondaryCounted);
}

bool AreaEventCondition::ContainsName(std::string_view name) const {
    if (!nameSet_) nameSet_.emplace(Names.begin(), Names.end());
    return nameSet_->contains(std::string(name));
}

void AreaEventCondition::DescribeFields(engine::Fields<AreaEventCondition>& f) {
    using C = AreaEventCondition;
    f("ResultId", &C::ResultId)("CharacterId", &C::CharacterId)("Names", &C::Names)("AnySecondary", &C::AnySecondary)(
        "NoSecondaryA", &C::NoSecondaryA)("AllCounters", &C::AllCounters)("AllSecondary", &C::AllSecondary)(
        "NoCounters", &C::NoCounters)("NoSecondaryB", &C::NoSecondaryB);
}

}  // namespace orvane
