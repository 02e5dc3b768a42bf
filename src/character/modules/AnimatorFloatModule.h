#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/modules/StateModule.h"

#include "engine/core/Ref.h"

#include <utility>

namespace orvane {

// Holds one float parameter of the character's animator at a value while the state runs and puts
// the value it found back on exit.
class AnimatorFloatModule : public StateModule {
public:
    // The animator parameter the module sets.
    static constexpr const char* Parameter = CharacterAnimation::SpeedScaleParameter;

    AnimatorFloatModule(engine::Ref<CharacterAnimation> animation, float value)
        : animation_(std::move(animation)), value_(value) {}

    void OnEnter() override {
        engine::Animator& animator = *animation_->TargetAnimator;
        saved_ = animator.GetFloat(Parameter);
        animator.SetFloat(Parameter, value_);
    }
    void OnExit() override { animation_->TargetAnimator->SetFloat(Parameter, saved_); }

private:
    engine::Ref<CharacterAnimation> animation_;
    float value_;
    float saved_ = 0.0f;
};

}  // namespace orvane
