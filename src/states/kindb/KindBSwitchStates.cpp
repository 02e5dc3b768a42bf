/*
 * Sets the length of the timed loop, plays out the switch-in and has the switch wait negotiate
 * with a target character. The wait sends its target command 60 and then watches that target's
 * Flag13, which the switch-in raises on its own character once its signal has been handled. The
 * two sides thus meet through that flag, the linked character and numbered commands. Controller,
 * target and partner are looked up afresh at each use, so the answer can change between updates.
 */
#include "flow/GameSettingsAsset.h"
#include "foundation/character/MaterialColorFlash.h"
#include "states/kindb/KindBSwitchInState.h"
#include "states/kindb/KindBSwitchWaitState.h"
#include "states/kindb/KindBTimedLoopState.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

namespace orvane {

// --- timed loop -------------------------------------------------------------------------------------

void KindBTimedLoopState::OnEnter() {
    loopTime_ = 0.0f;
    const engine::Ref<GameSettingsAsset> settings = GameSettingsAsset::Instance();
    const bool active = Kind().IsActiveBody();
    // Fixed for the whole stay: a later change of active body or settings takes effect at the next
    // entry. Without settings the loop lasts 2 s for the active body and 5 s for the others.
    duration_ = settings ? (active ? settings->ValueA() : settings->ValueB()) : (active ? 2.0f : 5.0f);
    Play(BodySide(AnimationNegativeX, AnimationPositiveX));
}

// --- switch-in --------------------------------------------------------------------------------------

void KindBSwitchInState::OnEnter() {
    flashTime_ = 0.0f;
    signal_ = false;
    confirmed_ = false;
    const engine::AnimatorStateInfo current = CurrentAnimation();
    const int animation = Side(AnimationNegativeX, AnimationPositiveX);
    if (IsAnimation(current, SwitchOutNegativeX) || IsAnimation(current, SwitchOutPositiveX))
        Kind().Animation().CrossFade(animation, 0.0f, MirroredOffset(current, true));
    else
        Play(animation);
}

void KindBSwitchInState::EndWithPartner() {
    engine::Debug::Log(PartnerConfirmedLog);
    PlaySlotSound(&AssetManager::GetAssetSlot65);
    Send(0);
}

void KindBSwitchInState::OnUpdate() {
    KindBCharacter& owner = Kind();
    // Tested first, so a signal arriving after confirmation has no effect. Without a partner the
    // state waits here with no time limit.
    if (confirmed_) {
        if (owner.LinkedCharacter) EndWithPartner();
        return;
    }
    if (signal_) {
        if (owner.Flag24()) {
            // Tested before the frame time is added, so the sound starts ahead of the delay. With
            // 0.25 s frames the first update plays it and returns at 0.25, and the second reaches
            // 0.5 and goes on to the flash.
            if (flashTime_ == 0.0f) PlaySlotSound(&AssetManager::GetAssetSlot70);
            flashTime_ += FrameTime();
            if (flashTime_ < FlashDelay) return;
            const engine::Ref<engine::GameObject>& prefab = owner.FlashPrefab();
            const engine::Ref<engine::Transform>& point = owner.FlashPoint();
            if (prefab && point) {
                const engine::Ref<engine::GameObject> flash =
                    engine::Object::Instantiate(prefab, point->position(), engine::Quaternion::identity());
                if (const engine::Ref<MaterialColorFlash> component = flash->GetComponent<MaterialColorFlash>())
                    MaterialColorFlash::FlashAsync(component, owner.transform());
            }
        }
        // Raised even when the flash was skipped. From here the waiting side sees the switch as
        // taken, and command 71 no longer reverses this state.
        owner.SetFlag13(true);
        signal_ = false;
        confirmed_ = true;
        return;
    }
    // A partner linked before the signal confirms without flash or Flag13; the next update then
    // ends the state.
    if (owner.LinkedCharacter) {
        confirmed_ = true;
        return;
    }
    const engine::Ref<PlayerController> controller = FindPlayerController();
    if (!controller) return;
    const engine::Ref<CharacterBase> character =
        controller->ControlledCharacter ? controller->ControlledCharacter : controller->Partner;
    if (character && character->CurrentStateId() == 0) Send(71);
}

void KindBSwitchInState::HandleCommand(int32_t command) {
    if (command == 0) {
        if (confirmed_ && Kind().LinkedCharacter) EndWithPartner();
        return;
    }
    if (command == 71 && !Kind().Flag13()) Send(71);
}

// --- switch wait ------------------------------------------------------------------------------------

engine::Ref<PlayerController> KindBSwitchWaitState::Controller() const {
    if (const engine::Ref<CharacterBase>& partner = Kind().LinkedCharacter)
        if (const engine::Ref<PlayerController> own = partner->GetComponent<PlayerController>()) return own;
    return FindPlayerController();
}

engine::Ref<CharacterBase> KindBSwitchWaitState::Target() const {
    const engine::Ref<PlayerController> controller = Controller();
    return controller ? controller->TargetCharacter : engine::Ref<CharacterBase>();
}

bool KindBSwitchWaitState::InQuietState(const CharacterBase& character) {
    switch (character.CurrentStateId()) {
        case 0:
        case 5:
        case 51:
        case 58:
        case 59:
        case 60:
            return true;
        default:
            return false;
    }
}

void KindBSwitchWaitState::OnEnter() {
    release_.store(false);
    const engine::Ref<PlayerController> controller = Controller();
    // This reads TargetBody while Target() reads TargetCharacter, so the flag can be true with no
    // target. The first update then reports the target gone and sends 71.
    targetAtEntry_ = controller && controller->TargetBody;
    Stop();
    const engine::Ref<CharacterBase> target = Target();
    if (targetAtEntry_ && target) {
        target->ReceiveCommand(60);
        Play(BodySide(IdleNegativeX, IdlePositiveX));
    } else if (targetAtEntry_) {
        Play(BodySide(IdleNegativeX, IdlePositiveX));
    } else {
        Play(BodySide(WaitNegativeX, WaitPositiveX));
    }
}

void KindBSwitchWaitState::OnUpdate() {
    if (!targetAtEntry_) return;
    const engine::Ref<CharacterBase> target = Target();
    if (!target) {
        engine::Debug::Log(TargetGoneLog);
        Send(71);
        return;
    }
    if (target->Flag13()) {
        Play(BodySide(WaitNegativeX, WaitPositiveX));
        // Makes the change of animation happen once and stops the target checks in later updates.
        // It also sends the next signal straight to 59.
        targetAtEntry_ = false;
    }
}

void KindBSwitchWaitState::HandleCommand(int32_t command) {
    if (command == 59) {
        Send(59);
        return;
    }
    if (command != 71) return;
    const engine::Ref<CharacterBase> target = Target();
    const bool released = release_.load();
    // A target in state 60 with Flag13 up blocks the release; the same target in state 17 does
    // not.
    if (target && !released && target->Flag13() && InQuietState(*target)) return;
    if (!target && released) return;
    engine::Debug::Log(ReleaseLog);
    release_.store(true);
    if (const engine::Ref<PlayerController> controller = Controller()) controller->ClearTargets();
    Send(71);
}

void KindBSwitchWaitState::OnRelayTick1() {
    const bool released = release_.load();
    engine::Debug::Log(fmt::format(fmt::runtime(SignalLog), targetAtEntry_, released));
    const engine::Ref<CharacterBase> target = Target();
    if (!targetAtEntry_ || (target && !released && InQuietState(*target))) {
        Send(59);
        if (const engine::Ref<CharacterBase>& partner = Kind().LinkedCharacter) partner->ReceiveCommand(58);
        return;
    }
    if (target && released) return;
    if (target) {
        // The target is not in a quiet state here, so the command handler's check does not block
        // this release.
        Kind().ReceiveCommand(71);
        return;
    }
    if (released) Send(71);
}

}  // namespace orvane
