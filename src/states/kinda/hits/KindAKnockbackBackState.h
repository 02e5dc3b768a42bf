#pragma once

#include "states/kinda/hits/KindAThrownState.h"

namespace orvane {

// Kind-A knock-back of a hit from behind (id 48, animation 85).
class KindAKnockbackBackState : public KindAKnockbackStateOf<48> {
public:
    static constexpr int32_t ThrowAnimation = 85;
    KindAKnockbackBackState() : KindAKnockbackStateOf<48>(ThrowAnimation) {}
};

}  // namespace orvane
