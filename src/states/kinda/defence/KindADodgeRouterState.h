#pragma once

#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// A state of id -1 that only decides: 9 when the stamina cannot pay the defend cost, else 0 for a
// desired velocity against the facing and 1 for any other. Sideways counts as forward: a dot product
// within the rounding of a unit facing (SidewaysTolerance) is taken as 0.
class KindADodgeRouterState : public KindAStateOf<-1> {
public:
    static constexpr float SidewaysTolerance = 1e-6f;

protected:
    void OnEnter() override {
        const KindACharacter& owner = Owner();
        if (static_cast<float>(KindADefenceParts::Params(owner).DefendCost) > KindADefenceParts::StaminaValue(owner)) {
            Machine().SendEvent(ToEvent(9));
            return;
        }
        const float d =
            engine::Vector3::Dot(owner.transform()->forward(), KindADefenceParts::Mover(owner).MoveInput());
        Machine().SendEvent(ToEvent(d < -SidewaysTolerance ? 0 : 1));
    }
};

}  // namespace orvane
