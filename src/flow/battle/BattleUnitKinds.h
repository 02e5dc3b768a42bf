#pragma once

#include <array>
#include <cstdint>

namespace orvane {

// The body-tag name bytes that mark the units the battle HUD names in its header. A unit is of
// these kinds when its tag name holds the bytes as one contiguous run
// (TagNameMatcher::CompareNameBytes).
class BattleUnitKinds {
public:
    // Made once, on first use; callers read it only.
    static const std::array<std::uint8_t, 4>& TagName() {
        static const std::array<std::uint8_t, 4> name{'b', 'o', 's', 's'};
        return name;
    }
};

}  // namespace orvane
