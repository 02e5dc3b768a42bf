/*
 * Wraps the dash special in a change of movement mode: ground snapping goes off and free movement
 * on before the animation starts, and root motion is requested again at each animator callback.
 * Snapping, switched off first, returns last, after the layer.
 */
#include "states/kinda/specials/ActionState29_01.h"

#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"

namespace orvane {

void ActionState29_01::OnEnter() {
    KindACharacter& owner = Owner();
    SpecialMoves::Body(owner).DisableGroundSnapping();
    SpecialMoves::Mover(owner).SetFreeMovement(true);
    EnterSpecial();
}

void ActionState29_01::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    SpecialMoves::Mover(Owner()).SetApplyRootMotion(true);
    DashSpecialState::OnAnimatorState(info);
}

void ActionState29_01::OnExit() {
    KindACharacter& owner = Owner();
    RootMotionBridge& mover = SpecialMoves::Mover(owner);
    mover.SetFreeMovement(false);
    mover.SetApplyRootMotion(false);
    ExitSpecial();
    SpecialMoves::Body(owner).EnableGroundSnapping();
}

}  // namespace orvane
