#pragma once

#include "states/kinda/defence/KindACapsuleRollState.h"

namespace orvane {

// The directional roll that shrinks the capsule (id 13, animation 13, the dodge speed).
class KindARollAltState : public KindACapsuleRollState<13, 13> {
protected:
    float Speed(const KindACharacter& owner) const override { return KindADefenceParts::DodgeSpeed(owner); }
};

}  // namespace orvane
