#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include <cstdint>

namespace orvane {

// The follow-up leap of kind 11, after ActionState26_04 and after itself: leaps at the player unit
// on every signal tick, and at the end of its animation sends the last command 0 or 26 it got. On
// a re-entry from itself the animator still reports the finished run until the restarted animation
// comes in; the end test waits for that.
class ActionState26_05 : public SpecialMoveState<26> {
public:
    int32_t PendingEvent() const { return pendingEvent; }
    bool ReentryGuard() const { return reentryGuard; }

protected:
    void CreateModules(SpecialMoves::Modules& modules) override;
    void OnEnter() override;
    void OnRelayTick1() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override;
    void OnExit() override;

private:
    int32_t pendingEvent = -1;
    bool reentryGuard = false;
};

}  // namespace orvane
