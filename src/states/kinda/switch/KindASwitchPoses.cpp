/*
 * Plays two poses of a kind-A switch: one shows an animation and, after a delay, makes a single
 * flash; the other shows the switch-in and, a second after its animation ends, raises Flag13 on
 * the owner. Both count frame time in their updates and reset that count on entry. The pose that
 * made a flash keeps hold of it and destroys it on exit.
 */
#include "states/kinda/switch/KindASwitchInState.h"
#include "states/kinda/switch/KindAUnlinkedState.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "foundation/character/MaterialColorFlash.h"

#include "engine/core/Transform.h"

#include <limits>

namespace orvane {

// --- unlinked pose ----------------------------------------------------------------------------------

void KindAUnlinkedState::OnEnter() {
    elapsed_ = 0.0f;
    Parts::Animation(Owner()).CrossFade(PoseAnimation, 0.25f, 0.0f);
}

void KindAUnlinkedState::OnUpdate() {
    if (elapsed_ <= flashDelay_) {
        elapsed_ += Parts::FrameTime();
        return;
    }
    // The window is tested one update after the delay is passed: with a delay of 6, a step from
    // 5.9 to 6.1 leads to a flash, while one from 5.9 to 7.1 misses it.
    if (elapsed_ >= flashDelay_ + 1.0f) return;
    // Made once, whatever follows.
    elapsed_ = std::numeric_limits<float>::max();
    KindACharacter& owner = Owner();
    const engine::Ref<engine::Transform>& point = Parts::FlashPoint(owner);
    // elapsed_ already sits at its maximum, so a missing flash point means no flash until the next
    // entry.
    if (!point) return;
    const engine::Ref<engine::Transform> transform = owner.transform();
    // Before the owner's facing, two up: the owner's position is not added.
    const engine::Vector3 position = (transform->forward() + transform->up() * 2.0f) * 2.0f;
    if (const engine::Ref<MaterialColorFlash> flash = Parts::SpawnFlash(owner, position)) {
        flash_ = flash->gameObject();
        flash->Begin(point);
    }
}

void KindAUnlinkedState::OnExit() {
    if (flash_) engine::Object::Destroy(flash_.get());
}

// --- switch-in --------------------------------------------------------------------------------------

void KindASwitchInState::OnEnter() {
    sinceFlash_ = 0.0f;
    flashed_ = false;
    Parts::Animation(Owner()).CrossFade(SwitchInAnimation, 0.25f, 0.0f);
}

void KindASwitchInState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (flashed_ || !Parts::Finished(info, SwitchInAnimation)) return;
    Parts::ReleaseFlashAtPoint(Owner());
    flashed_ = true;
}

void KindASwitchInState::OnUpdate() {
    if (!flashed_) return;
    sinceFlash_ += Parts::FrameTime();
    if (sinceFlash_ > 1.0f) Owner().SetFlag13(true);
}

}  // namespace orvane
