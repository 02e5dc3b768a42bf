#pragma once

#include "states/kindc/attacks/KindCLeapAttackBase.h"

namespace orvane {

// Kind-C action state of id 63: the leaping attack out of the sprint of the second table
// (animation 38), with the power of the parameter record; it always returns to the sprint, which
// then decides.
class KindCSprintAttackState : public KindCLeapAttackBase<38> {
protected:
    float Power() const override { return static_cast<float>(Self().Params().Level); }
};

}  // namespace orvane
