#pragma once

#include "character/animation/GroundSurfaceEffects.h"
#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 16: the landing, with a footstep; ends with animation 9, or at once on
// move input.
class KindCLandState : public KindCStateOf<16> {
public:
    static constexpr int LandAnimation = 9;

protected:
    void OnEnter() override {
        KindCCharacter& owner = Self();
        GroundSurfaceEffects::PlayFootstep(owner.GroundEffects());
        owner.Animation().CrossFade(LandAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        owner.Motor().UpdateHoldTimer(false);
        owner.Motor().SetMoveInput(engine::Vector3::zero());
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        if (!IsZero(input)) Send(1);
    }
    void HandleCommand(int32_t command) override { Send(command); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info) && IsAnimation(info, LandAnimation)) Send(0);
    }
};

}  // namespace orvane
