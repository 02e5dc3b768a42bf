#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// One alternative condition of an area's event point: counter-key lists that must or must not be
// set, and the character filters.
struct AreaEventCondition {
    // What the area answers for the pending target script; 0 for none.
    std::int64_t ResultId = 0;
    // When not 0, only the character carrying this id may fire.
    std::int64_t CharacterId = 0;
    // Allowed body names; empty allows any.
    std::vector<std::string> Names;
    std::vector<std::string> AnySecondary;
    std::vector<std::string> NoSecondaryA;
    std::vector<std::string> AllCounters;
    std::vector<std::string> AllSecondary;
    std::vector<std::string> NoCounters;
    std::vector<std::string> NoSecondaryB;

    AreaEventCondition() = default;
    // The lists' elements are copied in; the caller's lists are not kept.
    AreaEventCondition(std::int64_t resultId, std::int64_t characterId, const std::vector<std::string>& names,
                       const std::vector<std::string>& anySecondary, const std::vector<std::string>& noSecondaryA,
                       const std::vector<std::string>& allCounters, const std::vector<std::string>& allSecondary,
                       const std::vector<std::string>& noCounters, const std::vector<std::string>& noSecondaryB);

    // Every key of AllCounters counted, every key of AllSecondary with a secondary count, and
    // AnySecondary empty or one of its keys with a secondary count.
    bool RequirementsMet() const;
    // No key of NoCounters counted, none of NoSecondaryB or NoSecondaryA with a secondary count.
    bool NotBlocked() const;
    // Whether the name is one of Names; the set is built on the first call and kept.
    bool ContainsName(std::string_view name) const;
    // Both ids equal and the seven lists equal, element by element in order (the name sets are not
    // compared).
    bool Equals(const AreaEventCondition& other) const;
    bool operator==(const AreaEventCondition& other) const { return Equals(other); }
    // Of the two ids only.
    std::int32_t GetHashCode() const;

    static void DescribeFields(engine::Fields<AreaEventCondition>& f);

private:
    mutable std::optional<std::unordered_set<std::string>> nameSet_;
};

}  // namespace orvane
