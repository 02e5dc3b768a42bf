#pragma once

#include "states/kinda/specials/SteeringSpecialState.h"

namespace orvane {

// The special of kinds 2, 10, 14 and 21: a rush at the current target (GameState::TargetHolder), re-aimed
// on every frame in the ground plane; along the facing without a live target. From the second frame on,
// each frame adds a trail effect that follows the owner's body. The state leaves its trails to the pool.
class ActionState29_07 : public SteeringSpecialState<SpecialMoves::SpecialEntry> {
public:
    static constexpr const char* SpecialEffectKey07 = "RushTrail";

protected:
    void OnUpdate() override;
};

}  // namespace orvane
