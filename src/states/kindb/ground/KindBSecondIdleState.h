#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/StateFlagAModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 0: the second idle, hub of the second table. Restarts the stamina
// regeneration, leaves the main mode, stands still facing its side; move input turns or walks,
// every command is sent as an event.
class KindBSecondIdleState : public KindBStateOf<0> {
public:
    static constexpr int IdleNegativeX = 0;
    static constexpr int IdlePositiveX = 1;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Kind())));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        StartRegeneration();
        Kind().SetStanceMode(false);
        Stop();
        Play(FacingPositiveX() ? IdlePositiveX : IdleNegativeX);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        Kind().TryTurn(input);
        if (!IsZero(input)) Send(1);
    }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
