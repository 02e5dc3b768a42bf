#pragma once

#include "states/kindb/hits/KindBHitReactionState.h"

namespace orvane {

// Kind-B action state of id 42: a hit while airborne (animation 68 facing +x, else 67), turned
// toward the attacker.
class KindBAirHitState : public KindBAirborneReaction<42> {
public:
    static constexpr int AnimationNegativeX = 67;
    static constexpr int AnimationPositiveX = 68;

protected:
    void OnEnter() override {
        ResetFlags();
        Stop();
        FaceAttacker();
        Play(Side(AnimationNegativeX, AnimationPositiveX));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (UpdateAirborne(info, AnimationNegativeX, AnimationPositiveX)) Kind().Motor().UpdateHoldTimer(false);
    }
};

}  // namespace orvane
