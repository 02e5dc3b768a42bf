#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>

namespace orvane {

// Placed on an animator state: sets an animator parameter when the state is entered (Mode 0) or
// left (Mode 1); other modes do nothing.
class AnimatorParamOnState : public engine::StateMachineBehaviour {
public:
    static constexpr int32_t OnEnter = 0;
    static constexpr int32_t OnExit = 1;

    std::string ParamName;
    int32_t Mode = OnEnter;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info, int layer) override {
        if (Mode == OnEnter) Apply(animator, info, layer);
    }
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info, int layer) override {
        if (Mode == OnExit) Apply(animator, info, layer);
    }

    static void DescribeFields(engine::Fields<AnimatorParamOnState>& f) {
        f("ParamName", &AnimatorParamOnState::ParamName)("Mode", &AnimatorParamOnState::Mode);
    }

protected:
    virtual void Apply(engine::Animator* animator, const engine::AnimatorStateInfo& info, int layer) = 0;
};

}  // namespace orvane
