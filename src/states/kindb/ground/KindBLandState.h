#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 16: the landing, with a footstep; ends with animation 9, or at once on
// move input.
class KindBLandState : public KindBStateOf<16> {
public:
    static constexpr int LandAnimation = 9;

protected:
    void OnEnter() override {
        GroundSurfaceEffects::PlayFootstep(Kind().GroundEffects());
        Play(LandAnimation);
        Kind().Motor().UpdateHoldTimer(false);
        Stop();
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        if (!IsZero(input)) Send(1);
    }
    void HandleCommand(int32_t command) override { Send(command); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, LandAnimation)) Send(0);
    }
};

}  // namespace orvane
