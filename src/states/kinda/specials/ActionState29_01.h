#pragma once

#include "states/kinda/specials/KindASpecialState.h"

#include "engine/animation/AnimatorStateInfo.h"

namespace orvane {

// The special of kinds 3, 11 and 17: the dash along the facing with free movement, without ground
// snapping and with the animator's root motion applied on every frame. Every exit turns free movement
// and root motion off and ground snapping back on, whatever it was before the special.
class ActionState29_01 : public DashSpecialState<> {
protected:
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnExit() override;
};

}  // namespace orvane
