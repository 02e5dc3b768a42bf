#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 2, the item action: the item-use animation, the current item-use effect
// started on the animation's first signal, back to idle when the animation ends.
class KindAItemActionState : public KindAStateOf<2> {
public:
    static constexpr int32_t ItemUseAnimation = 2;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override;
};

}  // namespace orvane
