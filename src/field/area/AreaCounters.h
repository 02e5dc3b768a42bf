#pragma once

#include "foundation/state/GameState.h"

#include <cstdint>
#include <string>

namespace orvane {

// The counters the area records check: committed counts and the totals (the secondary counts) of
// the game's flag store. An empty key counts 0 (the store logs it).
struct AreaCounters {
    static std::int32_t Count(const std::string& key) { return GameState::Flags.GetCount(key, false); }
    static std::int32_t Secondary(const std::string& key) { return GameState::Flags.GetTotal(key); }
};

}  // namespace orvane
