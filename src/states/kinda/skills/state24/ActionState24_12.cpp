/*
 * Turns the owner before the end test on each animator report, until a relay tick sets the lock
 * that exit clears.
 */
#include "states/kinda/skills/state24/ActionState24_12.h"

#include "states/kinda/skills/KindASkillActs.h"

namespace orvane {

void ActionState24_12::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!facingLocked) KindASkillActs::FacePlayerUnit(Owner());
    EndOnFinished(info);
}

void ActionState24_12::OnExit() {
    facingLocked = false;
    KindASkillState::OnExit();
}

}  // namespace orvane
