#pragma once

#include "states/kinda/defence/KindAEvadeState.h"

namespace orvane {

// The backstep of a kind-A character (id 14): pays the defend cost and steps back (or along the
// desired velocity) with animation 16; a depth input after the cancel signal turns it into a dodge.
class KindAState_a16 : public KindAEvadeState<14> {
public:
    static constexpr int32_t Animation = 16;

protected:
    void OnEnter() override;
    bool IsOwnAnimation(const engine::AnimatorStateInfo& info) const override {
        return AnimationStateNames::IsState(info, Animation);
    }
    bool SendsDepthDodge() const override { return true; }
};

}  // namespace orvane
