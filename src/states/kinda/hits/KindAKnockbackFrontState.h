#pragma once

#include "states/kinda/hits/KindAThrownState.h"

namespace orvane {

// Kind-A knock-back of a hit from the front (id 47, animation 83).
class KindAKnockbackFrontState : public KindAKnockbackStateOf<47> {
public:
    static constexpr int32_t ThrowAnimation = 83;
    KindAKnockbackFrontState() : KindAKnockbackStateOf<47>(ThrowAnimation) {}
};

}  // namespace orvane
