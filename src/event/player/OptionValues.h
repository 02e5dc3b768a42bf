#pragma once

#include <cstdint>

namespace orvane {

// Values behind the option screens' settings.
class OptionValues {
public:
    // The message speed level as the auto-advance delay in seconds: 0 → -1 (no auto advance),
    // 1 → 3, 2 → 1.5, 3 → 0.75, any other level → 1.
    static float SpeedLevelToSeconds(std::int32_t level);
};

}  // namespace orvane
