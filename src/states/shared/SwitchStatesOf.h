#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/StateFlagBModule.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/character/MaterialColorFlash.h"
#include "states/shared/CombatStateOf.h"
#include "states/shared/SwitchFlash.h"
#include "states/shared/SwitchTargetStates.h"

#include "engine/core/Debug.h"
#include "character/utilities/CharacterUtil.h"

#include <fmt/format.h>

#include <atomic>
#include <bit>
#include <memory>
#include <string>

// The timed loop and control-switch states of kinds B and C. Where kind B picks one of two
// animations by facing (a, b: b while facing +x), kind C passes the same index twice.

namespace orvane {

// The modules of the timed-loop, switch-out and unlinked states: module flag B raised for the stay,
// held in place on the ground.
template <class KindBase>
class HeldSwitchStateOf : public CombatStateOf<KindBase> {
protected:
    using typename KindBase::Modules;

    void CreateModules(Modules& modules) override {
        auto& owner = this->Kind();
        modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&owner)));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&owner.Motor())));
    }
};

// A state held in place on the ground (the module of the loop end, switch-in and switch wait).
template <class KindBase>
using GroundedSwitchStateOf = GroundLockedStateOf<KindBase>;

// The timed loop (id 51), for the loop time of the settings (the active body's or the others'),
// counted only while the loop animation shows; then the end. Command 71 restarts it even while
// another state is pending; its exit clears the loop time.
template <class KindBase, int AnimationA, int AnimationB>
class TimedLoopStateOf : public HeldSwitchStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

    float LoopDuration() const { return duration_; }
    float LoopTime() const { return loopTime_; }

protected:
    void RestartLoopTime() { loopTime_ = 0.0f; }

    void OnEnter() override {
        loopTime_ = 0.0f;
        const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
        const bool active = this->Kind().IsActiveBody();
        duration_ = settings ? (active ? settings->ValueA() : settings->ValueB()) : (active ? 2.0f : 5.0f);
        this->Play(this->BodySide(AnimationA, AnimationB));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!this->IsEither(info, AnimationA, AnimationB)) {
            loopTime_ = 0.0f;
            return;
        }
        loopTime_ += this->FrameTime();
        if (loopTime_ >= duration_) this->Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 0) return;
        if (command == 71)
            this->SendAgain(71);
        else
            this->Send(command);
    }
    void OnExit() override { loopTime_ = 0.0f; }

private:
    float duration_ = 0.0f;
    float loopTime_ = 0.0f;
};

// The end of the timed loop (id 51); back to the second idle once it has played, or as soon as
// something else replaced it.
template <class KindBase, int AnimationA, int AnimationB>
class TimedLoopEndStateOf : public GroundedSwitchStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    void OnEnter() override {
        seen_ = false;
        this->Kind().Animation().CrossFade(this->Side(AnimationA, AnimationB), 0.0f, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        const bool own = this->IsEither(info, AnimationA, AnimationB);
        if (!seen_) {
            seen_ = own;
            return;
        }
        if (AnimStateInfoExt::IsFinished(info) || !own) this->Send(0);
    }

private:
    bool seen_ = false;
};

// The switch-in (id 60), continuing mirrored out of a switch-out that was playing. Its signal marks
// the switch: with the release flag, sound 70 and, after FlashDelay, the colour flash; then it waits
// for its partner and ends (event 0) with sound 65. Without a partner it reverses (event 71) once
// the player controller's character is back in its default state. The kind says whether the flash
// uses up the release flag.
template <class KindBase, int AnimationA, int AnimationB, int SwitchOutA, int SwitchOutB>
class SwitchInStateOf : public GroundedSwitchStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;
    static constexpr int SwitchOutNegativeX = SwitchOutA;
    static constexpr int SwitchOutPositiveX = SwitchOutB;
    // 24 frames of 1/60 s in single precision: a little above 0.4.
    static constexpr float FlashDelay = std::bit_cast<float>(0x3eccccceu);
    static constexpr const char* PartnerConfirmedLog = "SwitchInState: the partner is linked, the switch ends";

    float FlashTime() const { return flashTime_; }
    bool SignalReceived() const { return signal_; }
    bool PartnerConfirmed() const { return confirmed_; }

protected:
    // Whether showing the flash clears the release flag first.
    virtual bool FlashClearsReleaseFlag() const { return false; }

    void OnEnter() override {
        flashTime_ = 0.0f;
        signal_ = false;
        confirmed_ = false;
        const engine::AnimatorStateInfo current = this->CurrentAnimation();
        const int animation = this->Side(AnimationA, AnimationB);
        if (this->IsEither(current, SwitchOutA, SwitchOutB))
            this->Kind().Animation().CrossFade(animation, 0.0f, this->MirroredOffset(current, true));
        else
            this->Play(animation);
    }
    void OnRelayTick2() override { signal_ = true; }
    void OnUpdate() override {
        auto& owner = this->Kind();
        if (confirmed_) {
            if (owner.LinkedCharacter) EndWithPartner();
            return;
        }
        if (signal_) {
            if (owner.Flag24()) {
                if (flashTime_ == 0.0f) this->PlaySlotSound(&AssetManager::GetAssetSlot70);
                flashTime_ += this->FrameTime();
                if (flashTime_ < FlashDelay) return;
                if (FlashClearsReleaseFlag()) owner.SetFlag24(false);
                ReleaseSwitchFlash(owner.FlashPrefab(), owner.FlashPoint(), owner.transform());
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
        const engine::Ref<PlayerController> controller = this->FindPlayerController();
        if (!controller) return;
        const engine::Ref<CharacterBase> character =
            controller->ControlledCharacter ? controller->ControlledCharacter : controller->Partner;
        if (character && character->CurrentStateId() == 0) this->Send(71);
    }
    void HandleCommand(int32_t command) override {
        if (command == 0) {
            if (confirmed_ && this->Kind().LinkedCharacter) EndWithPartner();
            return;
        }
        if (command == 71 && !this->Kind().Flag13()) this->Send(71);
    }

private:
    void EndWithPartner() {
        engine::Debug::Log(PartnerConfirmedLog);
        this->PlaySlotSound(&AssetManager::GetAssetSlot65);
        this->Send(0);
    }

    float flashTime_ = 0.0f;
    bool signal_ = false;
    bool confirmed_ = false;
};

// The reversal of the switch-in (id 71), continuing mirrored from where the switch-in was. Then,
// without the release flag, the unlinked pose (59); with it, the downed state (77) in the main
// mode, else the timed loop (0). Entered while no switch-in plays, it leaves at once.
template <class KindBase, int SwitchInA, int SwitchInB, int AnimationA, int AnimationB>
class SwitchOutStateOf : public HeldSwitchStateOf<KindBase> {
public:
    static constexpr int SwitchInNegativeX = SwitchInA;
    static constexpr int SwitchInPositiveX = SwitchInB;
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    void OnEnter() override {
        started_ = false;
        if (!this->IsEither(this->CurrentAnimation(), SwitchInA, SwitchInB)) this->Send(LeaveEvent());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsEither(info, SwitchInA, SwitchInB) && !started_) {
            this->Kind().Animation().CrossFade(this->Side(AnimationA, AnimationB), 0.0f,
                                               this->MirroredOffset(info, false));
            started_ = true;
        }
        if (started_ && AnimStateInfoExt::IsFinished(info) && this->IsEither(info, AnimationA, AnimationB))
            this->Send(LeaveEvent());
    }
    void HandleCommand(int32_t command) override {
        if (command == 60) this->Send(60);
    }

private:
    int32_t LeaveEvent() const {
        if (!this->Kind().Flag24()) return 59;
        return this->Kind().StanceMode() ? 77 : 0;
    }

    bool started_ = false;
};

// The wait (id 58) for the switch target of the partner's player controller. With a target it
// sends the target command 60 and idles until the target takes the switch, then shows the wait
// animation. The release (command 71) clears the controller's targets and returns to the second
// idle unless the kind's rule drops it. Its signal leads into the unlinked pose (telling the
// partner 58) or releases. The controller is the partner's; with the partner gone (the unlinked
// pose forgets it) the scene's player controller found by its name serves, and with none at all
// there is no target.
template <class KindBase, int WaitA, int WaitB>
class SwitchWaitStateOf : public GroundedSwitchStateOf<KindBase> {
public:
    static constexpr int WaitNegativeX = WaitA;
    static constexpr int WaitPositiveX = WaitB;
    static constexpr int IdleNegativeX = 0;
    static constexpr int IdlePositiveX = 1;
    static constexpr const char* TargetGoneLog = "SwitchWaitState: the switch target is gone";
    static constexpr const char* ReleaseLog = "SwitchWaitState: released";

    bool TargetAtEntry() const { return targetAtEntry_; }
    bool ReleaseRequested() const { return release_.load(); }
    // The partner's player controller, else the scene's; none without either.
    engine::Ref<PlayerController> Controller() const {
        if (const engine::Ref<CharacterBase>& partner = this->Kind().LinkedCharacter)
            if (const engine::Ref<PlayerController> own = partner->template GetComponent<PlayerController>()) return own;
        return this->FindPlayerController();
    }
    // The character is in state 0, 5, 51, 58, 59 or 60.
    static bool InQuietState(const CharacterBase& character) { return IsQuietSwitchState(character.CurrentStateId()); }

protected:
    // The transition of the idle pose shown while a target exists.
    virtual float IdleTransition() const = 0;
    // Whether the release is dropped, for the target (none when gone) and an earlier release.
    virtual bool DropsRelease(const CharacterBase* target, bool released) const = 0;
    // Whether the signal with the target gone and no release asks for the release.
    virtual bool SignalReleasesWithoutTarget() const = 0;
    // The log line of the signal.
    virtual std::string SignalLog(bool targetAtEntry, bool released) const = 0;

    void OnEnter() override {
        release_.store(false);
        const engine::Ref<PlayerController> controller = Controller();
        targetAtEntry_ = controller && controller->TargetBody;
        this->Stop();
        const engine::Ref<CharacterBase> target = Target();
        if (targetAtEntry_ && target) target->ReceiveCommand(60);
        if (targetAtEntry_)
            this->Kind().Animation().CrossFade(this->BodySide(IdleNegativeX, IdlePositiveX), IdleTransition(), 0.0f);
        else
            this->Play(this->BodySide(WaitA, WaitB));
    }
    void OnUpdate() override {
        if (!targetAtEntry_) return;
        const engine::Ref<CharacterBase> target = Target();
        if (!target) {
            engine::Debug::Log(TargetGoneLog);
            this->Send(71);
            return;
        }
        if (target->Flag13()) {
            this->Play(this->BodySide(WaitA, WaitB));
            targetAtEntry_ = false;
        }
    }
    void HandleCommand(int32_t command) override {
        if (command == 59) {
            this->Send(59);
            return;
        }
        if (command != 71) return;
        const engine::Ref<CharacterBase> target = Target();
        if (DropsRelease(target.get(), release_.load())) return;
        engine::Debug::Log(ReleaseLog);
        release_.store(true);
        if (const engine::Ref<PlayerController> controller = Controller()) controller->ClearTargets();
        this->Send(71);
    }
    void OnRelayTick1() override {
        const bool released = release_.load();
        engine::Debug::Log(SignalLog(targetAtEntry_, released));
        const engine::Ref<CharacterBase> target = Target();
        if (!targetAtEntry_ || (target && !released && InQuietState(*target))) {
            this->Send(59);
            if (const engine::Ref<CharacterBase>& partner = this->Kind().LinkedCharacter) partner->ReceiveCommand(58);
            return;
        }
        if (target && released) return;
        if (target || (!released && SignalReleasesWithoutTarget())) {
            this->Kind().ReceiveCommand(71);
            return;
        }
        if (released) this->Send(71);
    }

private:
    engine::Ref<CharacterBase> Target() const {
        const engine::Ref<PlayerController> controller = Controller();
        return controller ? controller->TargetCharacter : engine::Ref<CharacterBase>();
    }

    bool targetAtEntry_ = false;
    std::atomic<bool> release_{false};
};

// The unlinked pose (id 59), held. Entering it forgets the partner. Command 71 re-enters it even
// while another state is pending; command 0 sets the release flag before it is sent on.
template <class KindBase, int AnimationA, int AnimationB>
class UnlinkedStateOf : public HeldSwitchStateOf<KindBase> {
public:
    static constexpr int AnimationNegativeX = AnimationA;
    static constexpr int AnimationPositiveX = AnimationB;

protected:
    void OnEnter() override {
        this->Kind().LinkedCharacter = {};
        this->Play(this->Side(AnimationA, AnimationB));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        // The pose's animator states, by name.
        if (this->IsEither(info, AnimationA, AnimationB)) return;
        this->Kind().Animation().CrossFade(this->Side(AnimationA, AnimationB), 0.0f, 0.0f);
    }
    void HandleCommand(int32_t command) override {
        if (command == 71) {
            this->SendAgain(71);
            return;
        }
        if (command == 0) this->Kind().SetFlag24(true);
        this->Send(command);
    }
};

}  // namespace orvane
