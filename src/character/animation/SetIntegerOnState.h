/*
 * Writes one preset integer to an animator parameter each time the base class calls Apply; the
 * parameter's name comes from the base, and Value is serialized beside the base's fields.
 */
#pragma once

#include "character/animation/AnimatorParamOnState.h"

#include <cstdint>

namespace orvane {

// Sets the int parameter ParamName to Value.
class SetIntegerOnState : public AnimatorParamOnState {
public:
    int32_t Value = 0;

    static void DescribeFields(engine::Fields<SetIntegerOnState>& f) {
        f.Base<AnimatorParamOnState>()("Value", &SetIntegerOnState::Value);
    }

protected:
    void Apply(engine::Animator* animator, const engine::AnimatorStateInfo&, int) override {
        animator->SetInteger(ParamName, Value);
    }
};

}  // namespace orvane
