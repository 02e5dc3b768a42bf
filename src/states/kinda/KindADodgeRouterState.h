#pragma once

#include "states/kinda/KindADefenceParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector3.h"

namespace orvane {

// A state of id -1 that only decides: 9 when the stamina cannot pay the defend cost, else 0 for a
// desired velocity against the facing and 1 for any other (sideways counts as forward).
class KindADodgeRouterState : public KindAStateOf<-1> {
protected:
    void OnEnter() override {
        const KindACharacter& owner = Owner();
        if (static_cast<float>(KindADefenceParts::Params(owner).DefendCost) > KindADefenceParts::StaminaValue(owner)) {
            Machine().SendEvent(ToEvent(9));
            return;
        }
        const float d =
            engine::Vector3::Dot(owner.transform()->forward(), KindADefenceParts::Mover(owner).MoveInput());
        Machine().SendEvent(ToEvent(d < 0.0f ? 0 : 1));
    }
};

}  // namespace orvane
