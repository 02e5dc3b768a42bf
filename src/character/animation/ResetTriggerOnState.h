#pragma once

#include "character/animation/AnimatorParamOnState.h"

namespace orvane {

// Resets the trigger parameter ParamName.
class ResetTriggerOnState : public AnimatorParamOnState {
protected:
    void Apply(engine::Animator* animator, const engine::AnimatorStateInfo&, int) override {
        animator->ResetTrigger(ParamName);
    }
};

}  // namespace orvane
