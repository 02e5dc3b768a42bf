/*
 * Writes one preset bool to an animator parameter each time the base class calls Apply; the
 * parameter's name comes from the base, and Value is serialized beside the base's fields.
 */
#pragma once

#include "character/animation/AnimatorParamOnState.h"

namespace orvane {

// Sets the bool parameter ParamName to Value.
class SetBoolOnState : public AnimatorParamOnState {
public:
    bool Value = false;

    static void DescribeFields(engine::Fields<SetBoolOnState>& f) {
        f.Base<AnimatorParamOnState>()("Value", &SetBoolOnState::Value);
    }

protected:
    void Apply(engine::Animator* animator, const engine::AnimatorStateInfo&, int) override {
        animator->SetBool(ParamName, Value);
    }
};

}  // namespace orvane
