#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 16: the state-24 action with outline profile 5 that keeps the character (unless
// player-tagged) facing the battle's player unit by x on every frame until signal A locks the
// facing for the rest of the run.
class ActionState24_12 : public KindASkillState<24, skillform::WithProfile(skillform::Standard24, 5)> {
public:
    bool FacingLocked() const { return facingLocked; }

protected:
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnRelayTick1() override { facingLocked = true; }
    void OnExit() override;

private:
    bool facingLocked = false;
};

}  // namespace orvane
