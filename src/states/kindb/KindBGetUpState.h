/*
 * Plays the get-up animation through a module with the body locked to the ground, and sends event
 * 0 once that animation has finished.
 */
#pragma once

#include "character/GroundLockModule.h"
#include "character/PlayAnimationModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 51: getting up (animation 92), then the main idle.
class KindBGetUpState : public KindBCombatState<51> {
public:
    static constexpr int GetUpAnimation = 92;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<PlayAnimationModule>(engine::Ref<CharacterAnimation>(&Kind().Animation()),
                                                                GetUpAnimation));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        // The check names the animation, so finished info of the animation played before this
        // state doesn't end it early.
        if (IsFinished(info, GetUpAnimation)) Send(0);
    }
};

}  // namespace orvane
