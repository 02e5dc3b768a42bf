#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 51: the end of the timed loop (animation 106, facing +x 109); back to
// the second idle once it has played, or as soon as something else replaced it.
class KindBTimedLoopEndState : public KindBCombatState<51> {
public:
    static constexpr int AnimationNegativeX = 106;
    static constexpr int AnimationPositiveX = 109;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        seen_ = false;
        Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        const bool own = IsAnimation(info, AnimationNegativeX) || IsAnimation(info, AnimationPositiveX);
        if (!seen_) {
            seen_ = own;
            return;
        }
        if (AnimStateInfoExt::IsFinished(info) || !own) Send(0);
    }

private:
    bool seen_ = false;
};

}  // namespace orvane
