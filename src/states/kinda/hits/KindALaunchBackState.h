#pragma once

#include "states/kinda/hits/KindAThrownState.h"

namespace orvane {

// Kind-A launch of a hit from behind (id 50, animation 85), always up at 15.
class KindALaunchBackState : public KindALaunchStateOf<50> {
public:
    static constexpr int32_t ThrowAnimation = 85;
    static constexpr float UpSpeedValue = 15.0f;
    KindALaunchBackState() : KindALaunchStateOf<50>(ThrowAnimation) {}

protected:
    float UpSpeed() const override { return UpSpeedValue; }
};

}  // namespace orvane
