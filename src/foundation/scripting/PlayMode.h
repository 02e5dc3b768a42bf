#pragma once

#include <cstdint>

namespace orvane {

// The event player's play modes.
enum class PlayMode : int32_t { Normal = 0, Auto = 1, Skip = 2 };

}  // namespace orvane
