#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// What a proximity search found. The name of each value is also the scene tag of such objects.
enum class TargetKind : int32_t { Person = 0, Chest = 1, Sign = 2 };

// The kinds in declaration order and their names (the tags), same order.
inline constexpr std::array<TargetKind, 3> TargetKindValues{TargetKind::Person, TargetKind::Chest, TargetKind::Sign};
inline constexpr std::array<std::string_view, 3> TargetKindNames{"Person", "Chest", "Sign"};

}  // namespace orvane
