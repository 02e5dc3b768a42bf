/*
 * Drives the kind-A side of a control switch through a wait, an unlinked pose and a switch-in. The
 * wait watches the controller's target and ends with event 59, into the unlinked pose, or with
 * event 71 as a release. The unlinked pose drops the partner, and the switch-in completes with
 * event 0 once a partner is linked. The steps coordinate through Flag13, Flag24 and
 * LinkedCharacter on the characters, so the order in which these change matters.
 */
#include "states/kinda/switch/KindASwitchInBase.h"
#include "states/kinda/switch/KindASwitchWaitPoseState.h"
#include "states/kinda/switch/KindAUnlinkedPoseState.h"

#include "character/player/PlayerController.h"
#include "presentation/assets/AssetManager.h"
#include "states/shared/SwitchTargetStates.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

namespace orvane {

// --- switch wait ------------------------------------------------------------------------------------

engine::Ref<PlayerController> KindASwitchWaitPoseState::Controller() const {
    // A partner without a PlayerController falls through to the scene lookup, just as a missing
    // partner does.
    if (const engine::Ref<CharacterBase>& partner = Owner().LinkedCharacter)
        if (const engine::Ref<PlayerController> own = partner->GetComponent<PlayerController>()) return own;
    return Parts::FindPlayerController();
}

engine::Ref<CharacterBase> KindASwitchWaitPoseState::Target() const {
    const engine::Ref<PlayerController> controller = Controller();
    return controller ? controller->TargetCharacter : engine::Ref<CharacterBase>();
}

bool KindASwitchWaitPoseState::InQuietState(const CharacterBase& character) {
    return IsQuietSwitchState(character.CurrentStateId());
}

std::string KindASwitchWaitPoseState::SignalLog(bool targetAtEntry, bool released) {
    return fmt::format("KindASwitchWaitPoseState: signal, target at entry {}, release requested {}", targetAtEntry,
                       released);
}

void KindASwitchWaitPoseState::OnEnter() {
    KindACharacter& owner = Owner();
    release_.store(false);
    const engine::Ref<PlayerController> controller = Controller();
    // The branch depends on TargetBody, while Target() reads TargetCharacter. With a body but no
    // character, command 60 is skipped and OnUpdate sends 71 if the character is still missing.
    targetAtEntry_ = controller && controller->TargetBody;
    if (targetAtEntry_) {
        if (const engine::Ref<CharacterBase> target = Target()) target->ReceiveCommand(60);
        Parts::Animation(owner).CrossFade(TargetAnimation, 0.25f, 0.0f);
    } else {
        Parts::Animation(owner).CrossFade(WaitAnimation, 0.25f, 0.0f);
    }
    Parts::Stop(owner);
}

void KindASwitchWaitPoseState::OnUpdate() {
    if (!targetAtEntry_) return;
    const engine::Ref<CharacterBase> target = Target();
    if (!target) {
        engine::Debug::Log(TargetGoneLog);
        Send(71);
        return;
    }
    if (!target->Flag13()) return;
    engine::Debug::Log(TargetSwitchingLog);
    Parts::Animation(Owner()).CrossFade(WaitAnimation, 0.25f, 0.0f);
    // Ends the watch: later updates return at once, and the signal takes its 59 branch without
    // needing a target.
    targetAtEntry_ = false;
}

void KindASwitchWaitPoseState::HandleCommand(int32_t command) {
    if (command == 59) {
        Send(59);
        return;
    }
    if (command != 71) return;
    const engine::Ref<CharacterBase> target = Target();
    // A target already switching in a quiet state keeps the wait; a release is made once.
    if (release_.load()) return;
    if (target && target->Flag13() && InQuietState(*target)) return;
    engine::Debug::Log(ReleaseLog);
    // Set before the targets are cleared and the event is sent, so a repeated 71 is dropped by the
    // test above.
    release_.store(true);
    if (const engine::Ref<PlayerController> controller = Controller()) controller->ClearTargets();
    Send(71);
}

void KindASwitchWaitPoseState::OnRelayTick1() {
    const bool released = release_.load();
    engine::Debug::Log(SignalLog(targetAtEntry_, released));
    const engine::Ref<CharacterBase> target = Target();
    if (!targetAtEntry_ || (target && !released && InQuietState(*target))) {
        Send(59);
        // The partner has to be told while LinkedCharacter is still set, since entering the
        // unlinked pose clears it.
        if (const engine::Ref<CharacterBase>& partner = Owner().LinkedCharacter) partner->ReceiveCommand(58);
        return;
    }
    if (released) {
        if (target) return;
        engine::Debug::Log(ReleasedTargetGoneLog);
        Send(71);
        return;
    }
    // Here the target is gone or not in a quiet state, so the test in HandleCommand that keeps the
    // wait cannot hold and command 71 makes the release.
    Owner().ReceiveCommand(71);
}

// --- unlinked pose ----------------------------------------------------------------------------------

void KindAUnlinkedPoseState::OnEnter() {
    KindACharacter& owner = Owner();
    owner.LinkedCharacter = {};
    Parts::Animation(owner).CrossFade(PoseAnimation, 0.25f, 0.0f);
}

void KindAUnlinkedPoseState::HandleCommand(int32_t command) {
    if (command == 71) {
        SendAgain(71);
        return;
    }
    // KindASwitchInBase::OnUpdate reads Flag24 to decide whether the flash frames are played, so
    // it is set before the event goes out.
    if (command == 0) Owner().SetFlag24(true);
    Send(command);
}

// --- switch-in --------------------------------------------------------------------------------------

void KindASwitchInBase::OnEnter() {
    KindACharacter& owner = Owner();
    engine::Debug::Log(std::string(EnterLog) + Name());
    count_ = 0;
    signal_ = false;
    confirmed_ = false;
    Parts::BeginSwitchIn(owner, SwitchInAnimation(), SwitchOutAnimation());
}

void KindASwitchInBase::OnUpdate() {
    KindACharacter& owner = Owner();
    // Confirmation alone does not finish the switch-in: it holds here until a partner is linked,
    // then sends 0.
    if (confirmed_) {
        if (!owner.LinkedCharacter) return;
        Parts::PlaySlotSound(owner, &AssetManager::GetAssetSlot65);
        engine::Debug::Log(PartnerConfirmedLog);
        Send(0);
        return;
    }
    if (signal_) {
        if (owner.Flag24()) {
            if (count_ == 0) Parts::PlaySlotSound(owner, &AssetManager::GetAssetSlot70);
            // Holds for FlashFrames updates, with the sound on the first. If FlashFrames were 3,
            // updates one to three would count and the fourth would release the flash and go on to
            // raise Flag13.
            if (count_ < FlashFrames) {
                ++count_;
                return;
            }
            Parts::ReleaseFlashAtPoint(owner);
        }
        owner.SetFlag13(true);
        signal_ = false;
        confirmed_ = true;
        return;
    }
    if (owner.LinkedCharacter) {
        confirmed_ = true;
        return;
    }
    // Reached only with no signal, no confirmation and no partner: the switch-in gives up when the
    // controller's character is idle.
    if (Parts::ControllerCharacterIdle()) Send(71);
}

void KindASwitchInBase::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (command == 0) {
        if (!confirmed_ || !owner.LinkedCharacter) return;
        engine::Debug::Log(std::string(CompletedLog) + Name());
        Parts::PlaySlotSound(owner, &AssetManager::GetAssetSlot65);
        Send(0);
        return;
    }
    // Once Flag13 is up, the switch-in can no longer be called off by command 71.
    if (command == 71 && !owner.Flag13()) Send(71);
}

}  // namespace orvane
