#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>

namespace orvane {

class AttackSpec;
class GameTimer;
class HitBox;
class HitDefinition;
class HitTargetLog;
class PooledEffect;

// The special move of kind 12: turns to the player unit and leaps at it on the first signal tick;
// a hit cue of its animation builds a grab box on the character, and the first character the box
// touches is grabbed (its first hit lands); the next signal tick freezes the owner's animator for
// CharacterParams::GrabHoldSeconds and lands a hold hit on the grabbed character every
// ActiveDuration (the re-hit delay) of the hold definition, as long as the hold effect plays. The
// freeze and the hold hits run to their own end, also after the state has been left.
//
// Cue fields read: StateName (Reference9), Offset, Size, Rotation (VectorA, VectorB, VectorC),
// EndTime (Value4), ActiveDuration (Duration), BoxFlag (WindowFlag), UseMode (Int5; 1 marks the
// definition of the grab and hold hits, which builds no box).
class ActionState26_07 : public SpecialMoveState<26> {
public:
    static constexpr float LeapFactor = 3.0f;
    static constexpr float LeapLift = 10.0f;
    static constexpr float UngroundSeconds = 0.2f;
    static constexpr int32_t HoldUseMode = 1;
    static constexpr const char* GrabBoxName = "GrabBox";
    static constexpr const char* HoldEffectName = "GrabHold";

    // One hold: the freeze timer, the repeated hits and the effect on the grabbed character. The
    // callbacks keep it; it ends when both timers have been released.
    struct GrabHold {
        engine::Ref<KindACharacter> owner;
        // Expires with the state (a machine built again drops its states).
        std::weak_ptr<ActionState26_07* const> state;
        std::weak_ptr<GameTimer> holdTimer;
        engine::Ref<PooledEffect> holdEffect;
        std::weak_ptr<GameTimer> hitTimer;
        std::shared_ptr<AttackSpec> holdSpec;

        // Completion of the freeze: the owner's animator runs again.
        void EndFreeze();
        // Every interval: the hold hit on the state's grabbed character. The interval in which the
        // hold effect is found stopped (or gone) lands the last one; a grabbed character that is gone
        // (or an owner that is gone) ends the repeats without a hit.
        void RepeatHit();
    };

    bool Jumped() const { return jumped; }
    bool GrabDone() const { return grabDone; }
    const engine::Ref<HitBox>& GrabBox() const { return grabBox; }
    const engine::Ref<HitTargetLog>& GrabbedTarget() const { return grabbedTarget; }

protected:
    void CreateModules(SpecialMoves::Modules& modules) override;
    void OnEnter() override;
    void OnRelayEvent1(const std::any& payload) override;
    void OnRelayTick1() override;
    void OnUpdate() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override { PassOn(SpecialCommands::Only67, command); }
    void OnExit() override;

private:
    void BuildGrabBox(const std::shared_ptr<HitDefinition>& definition);
    void StartHold();

    // What the holds know the state by.
    std::shared_ptr<ActionState26_07* const> self_ = std::make_shared<ActionState26_07* const>(this);
    bool jumped = false;
    bool grabDone = false;
    engine::Ref<HitBox> grabBox;
    std::shared_ptr<HitDefinition> currentAttack;
    std::shared_ptr<HitDefinition> grabAttack;
    engine::Ref<HitTargetLog> grabbedTarget;
};

}  // namespace orvane
