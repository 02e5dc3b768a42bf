#pragma once

#include "character/modules/MoveStateFlagModule.h"
#include "character/modules/ResourceCostModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 61: the sprint of the main table. Takes stamina on entry and while it
// runs; a player-side character drops its target on entry and, unless it turned, picks the nearest
// one again when it leaves. Without sprint input or velocity it settles for 0.1 s before falling
// back to the main move; exhausted, at once.
class KindBMainSprintState : public KindBStateOf<61> {
public:
    static constexpr int SprintAnimation = 65;
    // Commands are refused once this animation (the sprint leap attack's) has played through.
    static constexpr int LeapAttackAnimation = 48;
    static constexpr float ScriptFactorX = 0.75f;
    static constexpr float ScriptFactorZ = 0.9f;
    static constexpr float SpeedScale = 0.125f;
    static constexpr float SettleSeconds = 0.1f;

    const engine::Vector3& Velocity() const { return velocity_; }
    bool Turned() const { return turned_; }
    float SettleTime() const { return settleTime_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Kind().Status()),
                                                               engine::Ref<StateFlagTimer>(Kind().StaminaRegen()),
                                                               Kind().Params().SprintCostPerFrame, true));
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleMoveInput(const engine::Vector2& input) override {
        const CharacterParams& params = Kind().Params();
        velocity_ = MainMoveVelocity(input, ScriptFactorX, ScriptFactorZ, params.MainSprintSpeedX,
                                     params.MainSprintSpeedZ, turned_);
    }
    void HandleCommand(int32_t command) override;

private:
    engine::Vector3 velocity_;
    float settleTime_ = 0.0f;
    bool turned_ = false;
};

}  // namespace orvane
