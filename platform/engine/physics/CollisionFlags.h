#pragma once
#include <cstdint>

namespace engine {

// Where a character controller touched something during its last move, as a bit set.
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool Any(CollisionFlags f) { return static_cast<int32_t>(f) != 0; }

}  // namespace engine
