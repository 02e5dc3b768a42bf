#pragma once

#include "tween/Ease.h"

#include <cstdint>

namespace orvane {

// Defaults shared by the event services.
class EventServiceDefaultsA {
public:
    // The ease of the camera steps: mode 1 eases in and out cubically, every other mode is linear.
    static tween::Ease EaseForMode(int32_t mode) { return mode == 1 ? tween::Ease::InOutCubic : tween::Ease::Linear; }
};

}  // namespace orvane
