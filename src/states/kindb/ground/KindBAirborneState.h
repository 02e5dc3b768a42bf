#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 12: airborne after the take-off (or a turn in the air), with air
// control; lands on the first update that finds the motor grounded.
class KindBAirborneState : public KindBStateOf<12> {
public:
    static constexpr int AirborneAnimation = 8;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override { Play(AirborneAnimation); }
    void OnUpdate() override {
        if (!Kind().Motor().IsGrounded()) return;
        Kind().Motor().UpdateHoldTimer(false);
        Send(16);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        Kind().TryTurn(input);
        AirControl(input);
    }
    void HandleCommand(int32_t command) override {
        if ((command == 17 || command == 20) && Exhausted()) return;
        Send(command);
    }
};

}  // namespace orvane
