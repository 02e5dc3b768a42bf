#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    // The event player's place as the digest reads it; the event player sets the source at start-up.
    // Without a source, or when the source has none, the digest takes no player.
    struct EventPlace {
        bool Playing = false;
        std::string Script;
        std::int32_t Index = 0;
        std::vector<std::int32_t> ReturnStack;
        std::uint64_t RunningCommands = 0;
        std::vector<std::string> Queue;
    };
    using EventPlaceSource = std::optional<EventPlace> (*)();
    static void SetEventPlaceSource(EventPlaceSource source);
};

}  // namespace orvane
