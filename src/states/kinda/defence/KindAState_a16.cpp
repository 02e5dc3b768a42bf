/*
 * Resolves one horizontal direction from the pending move input and hands the resulting velocity
 * to Launch.
 */
#include "states/kinda/defence/KindAState_a16.h"

namespace orvane {

void KindAState_a16::OnEnter() {
    if (!BeginEntry()) return;
    KindACharacter& owner = Owner();
    lastMoveInput_ = engine::Vector2::zero();
    enteredOwn_ = KindADefenceParts::CurrentIs(owner, Animation);
    KindADefenceParts::CrossFade(owner, Animation, 0.0f);
    RootMotionBridge& mover = KindADefenceParts::Mover(owner);
    const engine::Vector3 desired = mover.MoveInput();
    // Without input the step goes against the facing: forward (1, 0, 0) at speed 4 launches (-4,
    // 0, 0). The input must be read before it is zeroed below.
    const engine::Vector3 dir =
        KindADefenceParts::IsZero(desired) ? -owner.transform()->forward().normalized() : desired.normalized();
    const float speed = KindADefenceParts::BackDodgeSpeed(owner);
    mover.SetMoveInput(engine::Vector3::zero());
    Launch(engine::Vector3(dir.x * speed, 0.0f, dir.z * speed));
}

}  // namespace orvane
