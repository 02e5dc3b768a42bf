#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 52: the fall of a knock-down (animation 87 facing +x, else 86), then
// lying in the knockdown.
class KindBKnockdownFallState : public KindBCombatState<52> {
public:
    static constexpr int AnimationNegativeX = 86;
    static constexpr int AnimationPositiveX = 87;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        Kind().Motor().UpdateHoldTimer(false);
        Stop();
        Play(Side(AnimationNegativeX, AnimationPositiveX));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AnimationNegativeX) || IsFinished(info, AnimationPositiveX)) Send(0);
    }
};

}  // namespace orvane
