/*
 * Plays a single guard animation with a sound and a play record on entry, then picks the next
 * state from the guard input.
 */
#include "states/kinda/defence/KindAGuardRecordState.h"

#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "states/kinda/defence/KindADefenceParts.h"

namespace orvane {

void KindAGuardRecordState::OnEnter() {
    KindACharacter& owner = Owner();
    // Counted once per entry, and not for characters outside the player side.
    if (KindADefenceParts::IsPlayerSide(owner)) GameState::PlayRecords.IncrementRecord11();
    // A missing asset manager or sound skips just the sound; the animation below still starts.
    if (AssetManager::HasInstance())
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot53())
            sound->Play(&KindADefenceParts::Link(owner).BodyRoot.Checked());
    KindADefenceParts::CrossFade(owner, Animation, CharacterAnimation::DefaultTransitionRequest);
    KindADefenceParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
}

void KindAGuardRecordState::HandleCommand(int32_t command) {
    if (command == 68) Machine().SendEvent(ToEvent(68));
}

void KindAGuardRecordState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    // The latch is read when the animation ends, so releasing the guard input halfway leads to the
    // idle.
    if (KindADefenceParts::IsFinished(info, Animation)) Machine().SendEvent(ToEvent(Owner().CommandLatch() ? 64 : 0));
}

}  // namespace orvane
