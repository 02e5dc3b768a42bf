/*
 * Evaluates one alternative condition of an event point against the global area counters, and
 * gives conditions value equality and a matching hash. AreaTrigger walks an entry's conditions and
 * asks each for RequirementsMet and NotBlocked, then for ContainsName when the condition lists
 * names. The counters are read afresh on each call; only the name set is cached.
 */
#include "field/area/AreaEventCondition.h"

#include "field/area/AreaCounters.h"

#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {
namespace {

bool Counted(const std::string& key) { return AreaCounters::Count(key) != 0; }
bool SecondaryCounted(const std::string& key) { return AreaCounters::Secondary(key) != 0; }
// Differs from SecondaryCounted only for a count below zero, which passes there but not here.
bool SecondaryAbove0(const std::string& key) { return AreaCounters::Secondary(key) > 0; }

}  // namespace

AreaEventCondition::AreaEventCondition(std::int64_t resultId, std::int64_t characterId,
                                       const std::vector<std::string>& names,
                                       const std::vector<std::string>& anySecondary,
                                       const std::vector<std::string>& noSecondaryA,
                                       const std::vector<std::string>& allCounters,
                                       const std::vector<std::string>& allSecondary,
                                       const std::vector<std::string>& noCounters,
                                       const std::vector<std::string>& noSecondaryB)
    : ResultId(resultId),
      CharacterId(characterId),
      Names(names),
      AnySecondary(anySecondary),
      NoSecondaryA(noSecondaryA),
      AllCounters(allCounters),
      AllSecondary(allSecondary),
      NoCounters(noCounters),
      NoSecondaryB(noSecondaryB) {}

// An empty AllCounters or AllSecondary passes, since all_of is true on an empty range. any_of is
// false on one, so AnySecondary needs its own empty test, or a condition without such keys could
// never be met.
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
    // Later calls reuse this set, so Names must be final before the first call; a name added
    // afterwards is not found.
    if (!nameSet_) nameSet_.emplace(Names.begin(), Names.end());
    return nameSet_->contains(std::string(name));
}

bool AreaEventCondition::Equals(const AreaEventCondition& other) const {
    return ResultId == other.ResultId && CharacterId == other.CharacterId && Names == other.Names &&
           AnySecondary == other.AnySecondary && NoSecondaryA == other.NoSecondaryA &&
           AllCounters == other.AllCounters && AllSecondary == other.AllSecondary && NoCounters == other.NoCounters &&
           NoSecondaryB == other.NoSecondaryB;
}

// Equal conditions have equal ids and so equal hashes, while conditions that differ only in their
// lists share one. Multiplying just the result id keeps the ids from being interchangeable: (1, 2)
// and (2, 1) combine to different values. The arithmetic is unsigned, so overflow wraps.
std::int32_t AreaEventCondition::GetHashCode() const {
    const std::uint64_t combined = static_cast<std::uint64_t>(ResultId) * 0x9E3779B97F4A7C15ull ^
                                   static_cast<std::uint64_t>(CharacterId);
    // Folds the upper 32 bits into the lower ones, so that they still count after the cut to 32
    // bits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(combined ^ (combined >> 32)));
}

void AreaEventCondition::DescribeFields(engine::Fields<AreaEventCondition>& f) {
    using C = AreaEventCondition;
    f("ResultId", &C::ResultId)("CharacterId", &C::CharacterId)("Names", &C::Names)("AnySecondary", &C::AnySecondary)(
        "NoSecondaryA", &C::NoSecondaryA)("AllCounters", &C::AllCounters)("AllSecondary", &C::AllSecondary)(
        "NoCounters", &C::NoCounters)("NoSecondaryB", &C::NoSecondaryB);
}

}  // namespace orvane
