#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 51: a hit while lying (animation 96 facing +x, else 95); its time
// counts as time spent down; back to lying when it has played.
class KindBKnockdownHitState : public KindBCombatState<51> {
public:
    static constexpr int AnimationNegativeX = 95;
    static constexpr int AnimationPositiveX = 96;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        const engine::AnimatorStateInfo current = CurrentAnimation();
        lateEntry_ = IsAnimation(current, AnimationNegativeX) || IsAnimation(current, AnimationPositiveX);
        Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        Kind().DownTime += FrameTime();
        if (!PastLateEntry(lateEntry_, info)) return;
        if (IsFinished(info, AnimationNegativeX) || IsFinished(info, AnimationPositiveX)) Send(0);
    }

private:
    bool lateEntry_ = false;
};

}  // namespace orvane
