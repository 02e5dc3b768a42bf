#pragma once

#include "states/kinda/defence/KindACapsuleRollState.h"

namespace orvane {

// The roll without direction that shrinks the capsule (id 14, animation 16, the backstep speed).
class KindABackRollAltState : public KindACapsuleRollState<14, 16> {
protected:
    float Speed(const KindACharacter& owner) const override { return KindADefenceParts::BackDodgeSpeed(owner); }
};

}  // namespace orvane
