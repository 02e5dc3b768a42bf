#pragma once

#include <cstdint>

namespace orvane {

// The message speed setting, levels 0 to 3; the event player turns a level into seconds.
enum class MessageSpeedLevel : int32_t { Level0 = 0, Level1 = 1, Level2 = 2, Level3 = 3 };

}  // namespace orvane
