#pragma once

#include "states/kindb/hits/KindBHitReactionState.h"

namespace orvane {

// Kind-B action state of id 47: the knock-back (animation 84 facing +x, else 83): turned toward the
// attacker and launched away along the attacker's facing and upward. The time spent down starts
// over. Without an attacker (none hit it, or it is gone) it keeps its facing and is launched
// straight back from it.
class KindBKnockbackState : public KindBAirborneReaction<47> {
public:
    static constexpr int AnimationNegativeX = 83;
    static constexpr int AnimationPositiveX = 84;
    static constexpr float UngroundedSeconds = 0.2f;

protected:
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        UpdateAirborne(info, AnimationNegativeX, AnimationPositiveX);
    }
};

}  // namespace orvane
