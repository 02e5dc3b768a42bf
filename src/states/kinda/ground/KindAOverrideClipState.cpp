/*
 * Plays an override clip and shares the body between the clip, the player's input and event
 * scripts. Entry stores the rotation and starts the clip; each update locks or frees the
 * horizontal position by the model's speed; move input switches root motion off until it is
 * released. On exit the stored rotation decides whether the facing is set again.
 */
#include "states/kinda/ground/KindAOverrideClipState.h"

#include "character/utilities/CharacterUtil.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/RootRotationModule.h"
#include "character/modules/StateModule984.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/numeric/FloatTruncation.h"
#include "foundation/core/objects/TransformUtil.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAOverrideClipState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    RootMotionBridge& mover = Parts::Mover(owner);
    modules.push_back(std::make_unique<StateModule984>(engine::Ref<MoverCore>(&mover)));
    modules.push_back(std::make_unique<RootRotationModule>(engine::Ref<CharacterBase>(&owner)));
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&mover)));
}

// Read afresh on each call, so OnEnter and OnUpdate follow the toggle's current value.
int32_t KindAOverrideClipState::ClipAnimation() const {
    return Parts::Animation(Owner()).SlotToggle() ? ClipAnimationSet : ClipAnimationClear;
}

void KindAOverrideClipState::OnEnter() {
    KindACharacter& owner = Owner();
    partSwapCount_ = 0;
    entryRotation_ = owner.transform()->rotation();
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // Coming back from the turn, the clip is not cross-faded again, but the part count and the
    // entry rotation are already reset.
    if (owner.PreviousStateId() == KindACharacter::TurnCommand) return;
    Parts::Animation(owner).CrossFade(ClipAnimation(), CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void KindAOverrideClipState::OnUpdate() {
    KindACharacter& owner = Owner();
    RootMotionBridge& mover = Parts::Mover(owner);
    if (EventPlayback::IsPlaying()) {
        mover.UnlockHorizontalPosition();
        return;
    }
    // Until the clip is the current state, the model's speed says nothing about it, so the lock is
    // left as it was.
    if (!Parts::CurrentIs(owner, ClipAnimation())) return;
    if (IsStill(Parts::ModelVelocity(owner).sqrMagnitude())) mover.LockHorizontalPosition();
    else mover.UnlockHorizontalPosition();
}

// The factor 100 puts the limit near a squared speed of 0.01: 0.009 gives 0.9, which truncates to
// 0 and is still, while 0.02 gives 2 and is moving.
bool KindAOverrideClipState::IsStill(float sqrSpeed) {
    // Truncated in range: a huge or non-finite speed counts as moving.
    return TruncateToInt(sqrSpeed * 100.0f) == 0;
}

void KindAOverrideClipState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    RootMotionBridge& mover = Parts::Mover(owner);
    const bool released = Parts::IsZero(input);
    mover.SetUseRootMotion(released);
    mover.AllowRotation = released;
    mover.SetUseRootMotionRotation(released);
    if (std::fabs(input.x) > 0.01f) mover.SetMoveInput(engine::Vector3(input.x, input.y, 0.0f));
    owner.TryTurn(input);
}

void KindAOverrideClipState::HandleCommand(int32_t command) { Send(command); }

void KindAOverrideClipState::OnRelayTick1() {
    KindACharacter& owner = Owner();
    // Taken before the count rises, so the first tick differs from the later ones: kind 11 swaps
    // part 0 for 1, then 1 for 3, while kinds 13, 16 and 20 swap 0 for 1, then 2 for 3.
    const bool later = partSwapCount_ > 0;
    switch (owner.KindCode) {
        case 11:
            ++partSwapCount_;
            Parts::SetVariantParts(owner, {{later ? 1 : 0, false}, {later ? 3 : 1, true}});
            break;
        case 13:
        case 16:
        case 20:
            ++partSwapCount_;
            Parts::SetVariantParts(owner, {{later ? 2 : 0, false}, {later ? 3 : 1, true}});
            break;
        default: Parts::SetVariantParts(owner, {{0, false}, {1, true}}); break;
    }
}

void KindAOverrideClipState::OnExit() {
    KindACharacter& owner = Owner();
    const int32_t entryYaw = engine::Mathf::RoundToInt(entryRotation_.eulerAngles().y);
    // An entry at yaw 0 or 180 keeps the rotation the clip ends with. After any other entry, say
    // at 90, the yaw becomes exactly 90 or 270, by the facing at exit and not the one at entry.
    if (entryYaw == 180 || entryYaw == 0) return;
    const float yaw = Parts::FacingPositiveX(owner) ? 90.0f : 270.0f;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
}

}  // namespace orvane
