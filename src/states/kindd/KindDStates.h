#pragma once

#include "character/machine/CharacterState.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/math/Vector2.h"

#include <cstdint>

namespace orvane {

// A state of the kind-D machine whose id is Id.
template <int32_t Id>
class KindDStateOf : public CharacterState<KindDCharacter> {
public:
    int32_t StateId() const override { return Id; }

protected:
    bool Send(int32_t event) { return this->Machine().SendEvent(ToEvent(event)); }
};

// The hover idle (0): bobs the visual root while not attached to a carrier. Commands wait for the
// next update and go out only without move input (60 even while moving).
class KindDHoverIdleState : public KindDStateOf<0> {
public:
    static constexpr float Amplitude = 0.2f;
    static constexpr float PhaseRate = 3.0f;

    int32_t PendingEvent() const { return pendingEvent_; }
    float HoverPhase() const { return hoverPhase_; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleCommand(int32_t command) override { pendingEvent_ = command; }
    void HandleMoveInput(const engine::Vector2& input) override { lastInput_ = input; }

private:
    float baseHeight_ = 0.0f;
    float hoverPhase_ = 0.0f;
    bool wasConstrained_ = false;
    int32_t pendingEvent_ = -1;
    engine::Vector2 lastInput_;
};

// Move (1): input times the move speed; 61 while the sprint input is held, 0 on zero input.
class KindDMoveState : public KindDStateOf<1> {
protected:
    void HandleCommand(int32_t command) override { Send(command); }
    void HandleMoveInput(const engine::Vector2& input) override;
};

// Sprint (61): input times the sprint speed while the sprint input is held, else 0.
class KindDSprintState : public KindDStateOf<61> {
protected:
    void HandleCommand(int32_t command) override { Send(command); }
    void HandleMoveInput(const engine::Vector2& input) override;
};

// Plays special animation 1 and ends with 0 when it has finished; leaving zeroes the visual
// root's local x and z and switches the attack collider off.
template <int32_t Id>
class KindDActionStateOf : public KindDStateOf<Id> {
protected:
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnExit() override;
};

// The attack (17): with the switch flag set it turns into the switch-in at once; signal 1 switches
// the attack collider on.
class KindDAttackState : public KindDActionStateOf<17> {
protected:
    void OnEnter() override;
    void OnRelayTick1() override;
};

// The special animation (39): special animation 1, commands forwarded.
class KindDSpecialAnimState : public KindDActionStateOf<39> {
protected:
    void OnEnter() override;
    void HandleCommand(int32_t command) override { Send(command); }
};

// The pose (5): special animation 2 until event 0 comes from outside.
class KindDPoseState : public KindDStateOf<5> {
protected:
    void OnEnter() override;
};

}  // namespace orvane
