#pragma once

#include <cstdint>

namespace orvane {

// The states a switch target may sit in while it takes the switch quietly: 0, 5, 51, 58, 59 or 60
// (the switch waits drop their release then).
inline bool IsQuietSwitchState(int32_t stateId) {
    switch (stateId) {
        case 0:
        case 5:
        case 51:
        case 58:
        case 59:
        case 60:
            return true;
        default:
            return false;
    }
}

}  // namespace orvane
