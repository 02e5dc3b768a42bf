#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// What a field object placer places, given by the value's name.
enum class PlacementKind : int32_t { Marker = 0, Player = 1, StageRoot = 2, ExitHub = 3 };

inline constexpr std::array<std::string_view, 4> PlacementKindNames{"Marker", "Player", "StageRoot", "ExitHub"};

}  // namespace orvane
