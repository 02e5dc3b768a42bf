#pragma once

#include <cstdint>

namespace orvane {

// The kind of a map point as the master data numbers it (a spawn point's Kind); other stored values
// are kept as they are.
enum class MapPointKind : int32_t { WalkOutExit = 0, ConfirmedExit = 1, Arrival = 2 };

}  // namespace orvane
