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

    // Every key of AllCounters counted, every key of AllSecondary with a secondary count, and
    // AnySecondary empty or one of its keys with a secondary count.
    bool RequirementsMet() const;
    // No key of NoCounters counted, none of NoSecondaryB or NoSecondaryA with a secondary count.
    bool NotBlocked() const;
    // Whether the name is one of Names; the set is built on the first call and kept.
    bool ContainsName(std::string_view name) const;

    static void DescribeFields(engine::Fields<AreaEventCondition>& f);

private:
    mutable std::optional<std::unordered_set<std::string>> nameSet_;
};

}  // namespace orvane
