#pragma once

#include "states/kinda/defence/KindAEvadeState.h"

namespace orvane {

// The directional dodge of a kind-A character (id 13): pays the defend cost, launches the body in
// the input direction (depth doubled) with the animation of that direction, and ends with it.
class KindADodgeState : public KindAEvadeState<13> {
public:
    // The animations: any direction, toward positive z, toward negative z.
    static constexpr int32_t SideAnimation = 13;
    static constexpr int32_t DepthUpAnimation = 14;
    static constexpr int32_t DepthDownAnimation = 15;

    // The animation of a dodge with the desired velocity d.
    static int32_t AnimationFor(const engine::Vector3& d);

protected:
    void OnEnter() override;
    bool IsOwnAnimation(const engine::AnimatorStateInfo& info) const override;
};

}  // namespace orvane
