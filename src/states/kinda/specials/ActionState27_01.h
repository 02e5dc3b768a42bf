#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include <cstdint>

namespace orvane {

// The state-27 special move of kind 10: on the first signal tick of a run it turns to the player
// unit and leaps at it with leapSpeedFactor times the offset (all three axes); every later tick adds
// an effect that follows the grandparent of the owner's first attach transform (neither kept nor
// removed by the state).
class ActionState27_01 : public SpecialMoveState<27> {
public:
    static constexpr const char* LeapEffectName = "LeapAura";

    bool LeapDone() const { return leapDone; }
    float LeapSpeedFactor() const { return leapSpeedFactor; }

protected:
    void CreateModules(SpecialMoves::Modules& modules) override;
    void OnEnter() override;
    void OnRelayTick1() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override { EndAt(info, SpecialMoves::SecondEntry); }
    void HandleCommand(int32_t command) override { PassOn(SpecialCommands::Only67, command); }
    void OnExit() override;

private:
    bool leapDone = false;
    float leapSpeedFactor = 7.5f;
};

}  // namespace orvane
