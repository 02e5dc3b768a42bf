#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 12: the take-off. Keeps the motor's jump hold running; commands count
// only once the hold is active and the body has left the ground (attacks also need stamina); hands
// over to the airborne state when animation 7 has played.
class KindBJumpState : public KindBStateOf<12> {
public:
    static constexpr int TakeoffAnimation = 7;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override { Play(TakeoffAnimation); }
    void OnUpdate() override { Kind().Motor().UpdateHoldTimer(true); }
    void HandleMoveInput(const engine::Vector2& input) override { Kind().TryTurn(input); }
    void HandleCommand(int32_t command) override {
        const RootMotionBridge& motor = Kind().Motor();
        if (!motor.JumpButtonHeld() || motor.IsGrounded()) return;
        if ((command == 17 || command == 20) && Exhausted()) return;
        Send(command);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, TakeoffAnimation)) Send(0);
    }
};

}  // namespace orvane
