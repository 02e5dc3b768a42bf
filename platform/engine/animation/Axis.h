#pragma once
#include <cstdint>

namespace engine {

// Axes a constraint drives, as a bit set.
enum class Axis : int32_t { None = 0, X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) { return static_cast<Axis>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr bool HasAxis(Axis set, int index) { return (static_cast<int32_t>(set) & (1 << index)) != 0; }

}  // namespace engine
