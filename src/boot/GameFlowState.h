#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// The states of a field's game flow. Their names, in declaration order, are also the last part of
// the addresses of area-definition variants (AssetAddress::AreaDefinitionVariant), so the bundled
// content is named after them.
enum class GameFlowState : int32_t {
    Explore = 0,
    Battle = 1,
    Event = 2,
    Cleared = 3,
};

class GameFlowStateNames {
public:
    static constexpr std::array<std::string_view, 4> Names{"Explore", "Battle", "Event", "Cleared"};

    // The name of the index-th state; std::out_of_range for an index outside the states.
    static std::string_view NameAt(int32_t index);
};

}  // namespace orvane
