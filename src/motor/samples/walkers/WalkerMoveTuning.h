#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Speeds of the rigid-body walker by direction, the run key and its multiplier, the jump force and
// the factor on the walking force by the slope's angle in degrees (uphill positive).
class WalkerMoveTuning {
public:
    float ForwardSpeed = 8.0f;
    float BackwardSpeed = 4.0f;
    float StrafeSpeed = 4.0f;
    float RunMultiplier = 2.0f;
    engine::KeyCode RunKey = engine::KeyCode::LeftShift;
    float JumpForce = 30.0f;
    engine::AnimationCurve SlopeCurve{{-90.0f, 1.0f}, {0.0f, 1.0f}, {90.0f, 0.0f}};
    float CurrentTargetSpeed = 8.0f;
    bool Running = false;

    // The target speed for the input: strafing, then backward, then forward (a later rule wins),
    // times the run multiplier while the run key is held. Zero input keeps the speed and the running flag.
    void UpdateTargetSpeed(const engine::Vector2& input);

    static void DescribeFields(engine::Fields<WalkerMoveTuning>& f) {
        using C = WalkerMoveTuning;
        f("ForwardSpeed", &C::ForwardSpeed)("BackwardSpeed", &C::BackwardSpeed)("StrafeSpeed", &C::StrafeSpeed)(
            "RunMultiplier", &C::RunMultiplier)("RunKey", &C::RunKey)("JumpForce", &C::JumpForce)(
            "SlopeCurve", &C::SlopeCurve);
    }
};

}  // namespace orvane
