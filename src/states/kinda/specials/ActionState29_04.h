#pragma once

#include "states/kinda/specials/SteeringSpecialState.h"

namespace orvane {

// Kind 19's chase (event 23, and 29 in variant 2), without command forwarding: outline profile 5 while
// it runs; its first frame adds one trail effect; every later frame the character not under the
// player's control rushes at the battle's player unit when it is in front (along its own forward
// otherwise) and turns toward it along x. The player-controlled character gets no velocity.
class ActionState29_04 : public SteeringSpecialState<SpecialMoves::ShotEntry, false> {
public:
    static constexpr const char* SpecialEffectKey04 = "ChaseTrail";

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

}  // namespace orvane
