#pragma once

#include "states/kinda/hits/KindAThrownState.h"

namespace orvane {

// Kind-A launch of a hit from the front (id 49, animation 83), up at the knock-back up speed.
class KindALaunchFrontState : public KindALaunchStateOf<49> {
public:
    static constexpr int32_t ThrowAnimation = 83;
    KindALaunchFrontState() : KindALaunchStateOf<49>(ThrowAnimation) {}

protected:
    float UpSpeed() const override { return KindAHitParts::Params(Owner()).KnockbackUpSpeed; }
};

}  // namespace orvane
