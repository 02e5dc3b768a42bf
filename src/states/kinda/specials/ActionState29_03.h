#pragma once

#include "states/kinda/specials/SteeringSpecialState.h"

namespace orvane {

// Kind 19's launch (event 28): on its first frame it turns toward x = 0 and launches once toward the
// world origin, at a speed that grows with the distance; every later frame adds a trail effect that
// follows the owner's body.
class ActionState29_03 : public SteeringSpecialState<SpecialMoves::LaunchEntry> {
public:
    static constexpr const char* SpecialEffectKey03 = "LaunchTrail";

protected:
    void OnUpdate() override;
};

}  // namespace orvane
