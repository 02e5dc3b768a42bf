/*
 * Runs the rise out of a downed pose while control switches to this character. The relay signal
 * makes OnUpdate set flag 13, and that flag moves HandleCommand from accepting command 71 to
 * accepting command 0. The idle check in OnUpdate sends 71 whatever the flag says.
 */
#include "states/kinda/switch/KindADownSwitchInBaseState.h"

#include "presentation/assets/AssetManager.h"

namespace orvane {

void KindADownSwitchInBaseState::OnEnter() {
    KindACharacter& owner = Owner();
    flashTime_ = 0.0f;
    Parts::BeginSwitchIn(owner, SwitchInAnimation(), SwitchOutAnimation());
}

void KindADownSwitchInBaseState::OnUpdate() {
    KindACharacter& owner = Owner();
    // Without a registered controller (or its characters) there is nothing to reverse for; the
    // signal's steps still run.
    if (Parts::ControllerCharacterIdle()) Send(71);
    if (!signal_) return;
    owner.SetFlag13(true);
    if (!owner.Flag24()) {
        // Flag 13 is already set here, so command 0 can still end the switch without sound 70 or
        // the flash.
        signal_ = false;
        return;
    }
    if (flashTime_ == 0.0f) Parts::PlaySlotSound(owner, &AssetManager::GetAssetSlot70);
    flashTime_ += Parts::FrameTime();
    if (flashTime_ < FlashDelay) return;
    Parts::ReleaseFlashAtPoint(owner);
    signal_ = false;
}

void KindADownSwitchInBaseState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (command == 0) {
        if (!owner.Flag13()) return;
        Parts::PlaySlotSound(owner, &AssetManager::GetAssetSlot65);
        Send(0);
        return;
    }
    if (command == 71 && !owner.Flag13()) Send(71);
}

}  // namespace orvane
