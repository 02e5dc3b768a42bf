#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace orvane {

// A quest's standing as the quest list marks it and the detail panel shows it (an int in events
// and fields).
struct QuestEntryKind {
    static constexpr int32_t Known = 0;
    static constexpr int32_t Unrevealed = 1;
    static constexpr int32_t Current = 2;
    static constexpr int32_t Cleared = 3;

    // Cleared when the id is among the cleared ids, else current when among the active ones, else
    // known when among the accepted ones; unrevealed otherwise.
    static int32_t Of(int32_t id, std::span<const int32_t> active, std::span<const int32_t> cleared,
                      std::span<const int32_t> accepted) {
        const auto holds = [id](std::span<const int32_t> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        if (holds(cleared)) return Cleared;
        if (holds(active)) return Current;
        if (holds(accepted)) return Known;
        return Unrevealed;
    }
};

}  // namespace orvane
