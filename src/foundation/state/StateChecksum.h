#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvane {

// One 64-bit digest of what the play-through is at the end of a frame: the game-state store (flags,
// text tables, quest and play records, progress values and lists), every character's position,
// rotation, state id, life and stamina, the random source's state, the loaded scenes (the active one
// first) and the event player's place (script, line, return stack, queue). Two runs that play alike
// take equal digests frame for frame. Taking one reads only: it creates no object and logs nothing.
class StateChecksum {
public:
    static std::uint64_t Take();
    // The same digest over bytes (a packed save, say).
    static std::uint64_t OfBytes(std::span<const std::uint8_t> bytes);
    // Sixteen lower-case hex digits.
    static std::string ToText(std::uint64_t digest);
};

}  // namespace orvane
