/*
 * Picks the clip and the launch velocity from the desired velocity; the base class adds the cost,
 * handles commands and ends the state.
 */
#include "states/kinda/defence/KindADodgeState.h"

namespace orvane {

// The band is tested on d as given, not normalised: (0.3, 0, 1) picks the upward clip, (0.5, 0, 1)
// the side one, as does a zero vector.
int32_t KindADodgeState::AnimationFor(const engine::Vector3& d) {
    const bool inBand = -KindADefenceParts::DepthBand <= d.x && d.x <= KindADefenceParts::DepthBand;
    if (inBand && d.z > 0.0f) return DepthUpAnimation;
    if (inBand && d.z < 0.0f) return DepthDownAnimation;
    return SideAnimation;
}

void KindADodgeState::OnEnter() {
    if (!BeginEntry()) return;
    KindACharacter& owner = Owner();
    // Must be read before the cross-fade: when set, the base ignores the end until a time below 1
    // is reported, so an old finished clip cannot end this dodge.
    enteredOwn_ = KindADefenceParts::CurrentIs(owner, SideAnimation) ||
                  KindADefenceParts::CurrentIs(owner, DepthUpAnimation) ||
                  KindADefenceParts::CurrentIs(owner, DepthDownAnimation);
    RootMotionBridge& mover = KindADefenceParts::Mover(owner);
    const engine::Vector3 d = mover.MoveInput();
    const engine::Vector3 n = d.normalized();
    mover.SetMoveInput(engine::Vector3::zero());
    const float speed = KindADefenceParts::DodgeSpeed(owner);
    // With d = (3, 0, 4) and speed 5 the launch is (3, 0, 8).
    Launch(engine::Vector3(n.x * speed, 0.0f, 2.0f * n.z * speed));
    KindADefenceParts::CrossFade(owner, AnimationFor(d), 0.0f);
    mover.SetMoveInput(engine::Vector3::zero());
}

bool KindADodgeState::IsOwnAnimation(const engine::AnimatorStateInfo& info) const {
    return AnimationStateNames::IsState(info, SideAnimation) || AnimationStateNames::IsState(info, DepthUpAnimation) ||
           AnimationStateNames::IsState(info, DepthDownAnimation);
}

}  // namespace orvane
