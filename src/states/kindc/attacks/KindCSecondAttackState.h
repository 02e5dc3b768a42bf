#pragma once

#include "foundation/core/numeric/IIntRange.h"
#include "states/kindc/attacks/KindCLeapAttackBase.h"

namespace orvane {

// Kind-C action state of id 63: the leaping ground attack of the second table, out of the idle or
// the walk (animation 35); its power is the character's current attack value. Ends in the idle.
class KindCSecondAttackState : public KindCLeapAttackBase<35> {
protected:
    float Power() const override {
        const IIntRange* attack = Self().Status().Strength.get();
        if (!attack) throw engine::NullReferenceException("The kind-C character has no attack value.");
        return static_cast<float>(attack->CurrentValue());  // the stored value, without bonuses
    }
};

}  // namespace orvane
