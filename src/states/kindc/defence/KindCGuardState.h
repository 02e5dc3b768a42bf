#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/GuardStatesOf.h"

namespace orvane {

// Kind-C action state of id 64: the guard, animation 17 while the rigid body faces +x, else 18. A
// player-side guard that blocks shows the guard again from 1 s in before its attacker recoils.
class KindCGuardState : public GuardStateOf<KindCStateOf<64>> {
public:
    static constexpr int GuardPositiveX = 17;
    static constexpr int GuardNegativeX = 18;
    static constexpr float BlockReplayOffset = 1.0f;

protected:
    int GuardAnimation() const override { return BodyFacesPositiveX() ? GuardPositiveX : GuardNegativeX; }
    void BeforeRecoil() override { Self().Animation().CrossFade(GuardAnimation(), 0.0f, BlockReplayOffset); }
};

}  // namespace orvane
