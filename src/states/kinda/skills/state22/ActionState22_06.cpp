/*
 * Adds a leap to the skill: a signal of the animation calls Leap, which switches the mover from
 * root motion to a velocity worked out from the unit's position at that moment.
 */
#include "states/kinda/skills/state22/ActionState22_06.h"

#include "character/utilities/CharacterUtil.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/IBattleHub.h"
#include "motor/RigidMoverBody.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

void ActionState22_06::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindASkillParts::Mover(Owner())->SetApplyRootMotion(true);
    EndOnFinished(info);
}

void ActionState22_06::Leap() {
    KindACharacter& owner = Owner();
    MoverCore& mover = *KindASkillParts::Mover(owner);
    mover.SetUseRootMotion(false);
    mover.SetMoveInput(engine::Vector3::zero());
    const engine::Vector3 target = GlobalGameState::BattleHub()->GetPlayerUnit()->transform()->position();
    const engine::Vector3 position = owner.transform()->position();
    float dx = target.x - position.x;
    const float dz = target.z - position.z;
    const bool facingPositiveX = CharacterUtil::IsFacingPositiveX(owner.transform()->eulerAngles().y);
    // Drops the x part when the unit is behind: an owner at x = 5 facing positive x with the unit
    // at x = 2 has dx = -3, which becomes 0, leaving the rise and the z part.
    if ((dx < 0.0f && facingPositiveX) || (dx > 0.0f && !facingPositiveX)) dx = 0.0f;
    RigidMoverBody& body = *mover.Motor();
    // The offset is used as a velocity without normalising, so a unit 6 away in z gives a z speed
    // of 6.
    body.SetVerticalVelocity(engine::Vector3(dx, LeapUpSpeed, dz));
    body.ForceUngrounded(UngroundedSeconds);
}

}  // namespace orvane
