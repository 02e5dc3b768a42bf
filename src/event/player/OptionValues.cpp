/*
 * Turns a message speed level into seconds with a fixed switch; negative levels also reach the
 * default.
 */
#include "event/player/OptionValues.h"

namespace orvane {

float OptionValues::SpeedLevelToSeconds(std::int32_t level) {
    switch (level) {
        case 0: return -1.0f;
        case 1: return 3.0f;
        case 2: return 1.5f;
        case 3: return 0.75f;
        default: return 1.0f;
    }
}

}  // namespace orvane
