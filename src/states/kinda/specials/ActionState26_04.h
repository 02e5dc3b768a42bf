#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include <cstdint>

namespace orvane {

// The special move of kind 11: the first signal tick stops the character, every later one leaps at
// the player unit. It does not end by itself: at the end of its animation it sends the last command
// 0 or 26 it got (back to the default state, or on to the follow-up ActionState26_05) and waits
// in its finished pose until one comes.
class ActionState26_04 : public SpecialMoveState<26> {
public:
    // The kind-11 leaps: the horizontal offset to the player unit, this world-up speed, ground
    // snapping off for UngroundSeconds.
    static constexpr float LeapLift = 30.0f;
    static constexpr float UngroundSeconds = 0.2f;

    // The offset to the player unit in x and z, with LeapLift up; the height difference is not used.
    static void LeapAtPlayerUnit(const KindACharacter& owner);
    // Commands 0 and 26 are kept for the end (the later replaces the earlier), 67 is sent at once.
    static void KeepOrPassOn(CharacterStateMachine<KindACharacter, CharacterEvent>& machine, int32_t& pending,
                             int32_t command);

    int32_t PendingEvent() const { return pendingEvent; }
    int32_t LeapPhase() const { return leapPhase; }

protected:
    void CreateModules(SpecialMoves::Modules& modules) override {
        SpecialMoves::AddSetC(Owner(), SpecialMoves::MoveEntry, modules);
    }
    void OnEnter() override;
    void OnRelayTick1() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override { KeepOrPassOn(Machine(), pendingEvent, command); }
    void OnExit() override;

private:
    int32_t pendingEvent = -1;
    int32_t leapPhase = 0;
};

}  // namespace orvane
