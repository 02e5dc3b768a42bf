#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>
#include <span>

namespace orvane {

class GameTimer;
class PooledEffect;

// The charged shot moves of kind 13 (ActionState27_03, ActionState28_01). A signal tick spawns the
// charge effect on the owner's direct child named ChargeBoneName; while it plays the character keeps
// turning to the player unit. A hit cue releases one shot per z offset of the pattern: a trigger box
// with the cue's attack at the charge position and a shot effect beside it, offset along z; both
// move as one timed ShotMover by CharacterParams::ProjectileStepC along the owner's current facing on
// every frame for ShotLifetime seconds, then the box is destroyed (the effect ends by itself). The first shot ends
// the charge effect. The body stays on its layer. The gauge cost is GaugeCostB.
class ChargedShotBase : public SpecialMoveFrame {
public:
    static constexpr const char* ChargeBoneName = "ChargeBone";
    static constexpr const char* ChargeEffectName = "ChargeGlow";
    static constexpr const char* ShotBoxName = "ChargedShot";
    static constexpr const char* ShotEffectName = "ChargedShotTrail";
    static constexpr float ShotLifetime = 2.0f;

    const engine::Ref<PooledEffect>& ChargeEffect() const { return chargeEffect; }

protected:
    explicit ChargedShotBase(std::span<const float> pattern) : pattern_(pattern) {}

    void CreateModules(SpecialMoves::Modules& modules) override;
    void OnEnter() override;
    void OnRelayTick1() override;
    void OnRelayEvent1(const std::any& payload) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override { PassOn(SpecialCommands::Only67, command); }
    void OnExit() override;

private:
    std::span<const float> pattern_;
    engine::Ref<PooledEffect> chargeEffect;
};

// A charged shot move with its state id and shot pattern (z offsets, in release order).
template <int32_t Id, const auto& Pattern>
class ChargedShotState : public ChargedShotBase {
public:
    ChargedShotState() : ChargedShotBase(Pattern) {}
    int32_t StateId() const override { return Id; }
};

}  // namespace orvane
