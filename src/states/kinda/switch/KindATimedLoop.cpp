/*
 * Runs a kind-A timed loop in three stages: a start that decides whether the character may loop, a
 * loop that counts frame time up to a limit, and an end with its sound. Each stage holds the
 * character in place through a ground lock module and hands on by sending an event. The start
 * cross-fades its animation itself, while the loop and the end leave theirs to a
 * PlayAnimationModule.
 */
#include "character/modules/GroundLockModule.h"
#include "character/modules/PlayAnimationModule.h"
#include "character/modules/StateFlagBModule.h"
#include "character/status/EffectKindSet.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "presentation/assets/AssetKeys.h"
#include "states/kinda/switch/KindATimedLoopEndState.h"
#include "states/kinda/switch/KindATimedLoopStartState.h"
#include "states/kinda/switch/KindATimedLoopState.h"

#include "engine/core/Debug.h"

namespace orvane {

namespace {

std::unique_ptr<IStateModule> HoldInPlace(const KindACharacter& owner) {
    return std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&KindAHitParts::Mover(owner)));
}

// Whether the character's status record lets it loop (the status flag of the record).
bool LoopAllowed(const KindACharacter& owner) {
    // A character without a status record counts as not allowed, which leaves the body id test in
    // the start state to decide.
    const std::shared_ptr<CharacterStatus> record = KindAHitParts::OwnRecord(owner);
    return record && record->ExtraFlag;
}

}  // namespace

// --- start ------------------------------------------------------------------------------------------

void KindATimedLoopStartState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&Owner())));
    modules.push_back(HoldInPlace(Owner()));
}

void KindATimedLoopStartState::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::Animation(owner).CrossFade(StartAnimation, 0.0f, 0.0f);
    Parts::Stop(owner);
    // The attacker's passive drop hook (kind 29), next to this character's status component.
    const engine::Ref<CharacterBase> attacker = Parts::HitSource(owner);
    // The attacker, its Components and the component inside may each be missing; any gap gives
    // null and the hook is skipped. The raw pointer is used only while attacker still holds the
    // character.
    const CharacterComponent* attackerStatus =
        attacker && attacker->Components ? attacker->Components->Component.get() : nullptr;
    if (attackerStatus && attackerStatus->PassiveSet)
        attackerStatus->PassiveSet->ApplyKind29(engine::Ref<engine::Component>(&Parts::Status(owner)));
}

void KindATimedLoopStartState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!Parts::Finished(info, StartAnimation)) return;
    const KindACharacter& owner = Owner();
    // Either the status flag or a listed body id is enough to pass. A character that passes still
    // gets 71 on the player side, so event 0 goes only to one that may loop and is not on that
    // side.
    if (!LoopAllowed(owner) && !GameState::HasBodyIdA(Parts::BodyId(owner))) {
        Send(71);
        return;
    }
    Send(Parts::IsPlayerSide(owner) ? 71 : 0);
}

// --- loop -------------------------------------------------------------------------------------------

void KindATimedLoopState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<PlayAnimationModule>(engine::Ref<CharacterAnimation>(&Parts::Animation(owner)),
                                                            LoopAnimation));
    modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&owner)));
    modules.push_back(HoldInPlace(owner));
}

void KindATimedLoopState::OnEnter() {
    loopTime_ = 0.0f;
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    const bool active = Parts::IsActiveBody(Owner());
    // Read once per entry, so a changed setting takes effect the next time the loop is entered.
    // Without settings the active body loops for 2 seconds and the others for 5.
    duration_ = settings ? (active ? settings->ValueA() : settings->ValueB()) : (active ? 2.0f : 5.0f);
}

void KindATimedLoopState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!Parts::Is(info, LoopAnimation)) {
        // Time counts only in an unbroken showing of the loop animation; a callback with another
        // state throws away what was gathered. A stopped world merely pauses the count.
        loopTime_ = 0.0f;
        return;
    }
    if (!Parts::WorldRunning()) return;
    loopTime_ += Parts::FrameTime();
    // Reaching the limit exactly is enough: with a duration of 2.0 and steps of 0.5, the fourth
    // counted callback ends the loop. A duration of zero ends it on the first.
    if (duration_ <= loopTime_) {
        engine::Debug::Log(LoopEndLog);
        Send(0);
    }
}

void KindATimedLoopState::HandleCommand(int32_t command) {
    // Event 0 is left to the timer in OnAnimatorState, so an outside command 0 cannot cut the loop
    // short.
    if (command == 0) return;
    if (command == 71)
        SendAgain(71);
    else
        Send(command);
}

// --- end --------------------------------------------------------------------------------------------

void KindATimedLoopEndState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<PlayAnimationModule>(
        engine::Ref<CharacterAnimation>(&Parts::Animation(Owner())), EndAnimation));
    modules.push_back(HoldInPlace(Owner()));
}

void KindATimedLoopEndState::OnEnter() {
    // Only the sound depends on the lock; the animation and the event after it run either way.
    if (Parts::InteractionLock()) return;
    PlayCharacterSound(Owner().SoundRowId, AssetKeys::LoopEndKeyA, AssetKeys::LoopEndKeyB, -1, 1.0f);
}

}  // namespace orvane
