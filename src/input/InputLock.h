#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace orvane {

// Input-lock flags, held together in the input hub's lock word. The highest flag set decides which
// maps are on: Block (bit 31) neither, Ui the UI map, Gameplay the gameplay map; none set, neither.
// The other bits mean nothing to the hub.
enum class InputLock : std::int32_t {
  None = 0,
  Gameplay = 2,
  Ui = 4,
  Block = std::numeric_limits<std::int32_t>::min(),
};

constexpr InputLock operator|(InputLock a, InputLock b) {
  return static_cast<InputLock>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr InputLock operator&(InputLock a, InputLock b) {
  return static_cast<InputLock>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr InputLock operator~(InputLock a) { return static_cast<InputLock>(~static_cast<std::uint32_t>(a)); }

// As flags: "None", "Gameplay, Ui", "Block"; a word with bits no flag names is shown as its number.
std::string ToString(InputLock flags);

}  // namespace orvane
