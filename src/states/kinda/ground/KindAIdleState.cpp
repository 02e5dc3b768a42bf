/*
 * Runs a hub that moves between an idle, a rest and a short lock after a hit. OnEnter picks one of
 * the three; OnUpdate starts or ends the rest, counts the lock down, replays the idle once per
 * visit and then refills the stamina or sends the latched event. The input handlers check the same
 * stamina and lock before they send anything.
 */
#include "states/kinda/ground/KindAIdleState.h"

#include "character/modules/GroundLockModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Time.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAIdleState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(owner))));
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
}

void KindAIdleState::PlayIdle() {
    Parts::PlayIdleByFacing(Owner(), Parts::MainIdleNegativeX, Parts::MainIdlePositiveX,
                            CharacterAnimation::DefaultTransitionRequest);
}

// Setting resting_ keeps OnUpdate and BlockPop from restarting the pose on each call while the
// stamina stays exhausted.
void KindAIdleState::EnterRestPose() {
    KindACharacter& owner = Owner();
    Parts::Animation(owner).CrossFade(Parts::RestPose, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    owner.EnterRest();
    Parts::StopRegeneration(owner);
    Parts::StartRegeneration(owner);
    resting_ = true;
}

void KindAIdleState::OnEnter() {
    KindACharacter& owner = Owner();
    // For kinds 5, 13, 16 and 20 this is the exact opposite of what KindADefaultState sets; for
    // kind 11 part 3 is off in both.
    switch (owner.KindCode) {
        case 5:
        case 13:
        case 16:
        case 20: Parts::SetVariantParts(owner, {{0, false}, {1, true}, {2, false}, {3, true}}); break;
        case 11: Parts::SetVariantParts(owner, {{0, false}, {1, true}, {3, false}}); break;
        default: Parts::SetVariantParts(owner, {{0, false}, {1, true}}); break;
    }
    owner.SetStanceMode(true);
    RootMotionBridge& mover = Parts::Mover(owner);
    mover.UpdateHoldTimer(false);
    resting_ = false;
    lockTime_ = 0.0f;
    mover.SetMoveInput(engine::Vector3::zero());
    const int32_t previous = owner.PreviousStateId();
    if ((previous == 42 || previous == 43) && Parts::IsPlayerSide(owner)) {
        lockTime_ = HitLockSeconds;
        Parts::Animation(owner).CrossFade(HitIdleAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        // Leaving here skips the idle and the regeneration calls. Since replayDone_ is still
        // false, OnUpdate plays the idle and triggers the regeneration once the lock has run out.
        return;
    }
    PlayIdle();
    Parts::TriggerRegeneration(owner);
    if (!Parts::Exhausted(owner)) Parts::StartRegeneration(owner);
    else EnterRestPose();
}

void KindAIdleState::OnUpdate() {
    KindACharacter& owner = Owner();
    if (!resting_ && Parts::Exhausted(owner)) {
        EnterRestPose();
        return;
    }
    const bool exhausted = Parts::Exhausted(owner);
    if (!exhausted) {
        resting_ = false;
        if (owner.BehaviourMode != 0) owner.RunBehaviour(true);
    }
    // The lock stands still while the world does and follows its speed: at half speed, 0.34 s
    // takes about 0.68 s.
    if (lockTime_ > 0.0f && Parts::WorldRunning()) lockTime_ -= engine::Time::deltaTime() * Parts::WorldSpeed();
    const bool ready = !exhausted && lockTime_ <= 0.0f;
    if (ready && !replayDone_) {
        PlayIdle();
        Parts::TriggerRegeneration(owner);
        replayDone_ = true;
    }
    // A refill clears the latch and ends the update, so event 64 goes out only when Refill has
    // declined, for instance inside the interaction lock.
    if (Refill()) return;
    if (ready && owner.CommandLatch()) Send(64);
}

// Fills only a stamina that is not exhausted; an exhausted one has to recover first, even outside
// the interaction lock.
bool KindAIdleState::Refill() {
    KindACharacter& owner = Owner();
    if (Parts::InteractionLock() || Parts::Exhausted(owner)) return false;
    IFloatRange& stamina = *Parts::Status(owner).Stamina;
    stamina.SetValue(stamina.Maximum());
    resting_ = false;
    if (owner.BehaviourMode != 0) owner.RunBehaviour(true);
    owner.SetCommandLatch(false);
    // The cast to a reference throws std::bad_cast if the stamina object does not also implement
    // IRangeFlags.
    dynamic_cast<IRangeFlags&>(stamina).SetDepleted(false);
    return true;
}

// Asking has a side effect: an exhausted character that is not yet resting enters the rest here,
// without waiting for the next update.
bool KindAIdleState::BlockPop() {
    if (resting_) return true;
    if (!Parts::Exhausted(Owner())) return false;
    EnterRestPose();
    return true;
}

void KindAIdleState::OnExit() {
    KindACharacter& owner = Owner();
    if (owner.BehaviourMode == 5) owner.RunBehaviour(true);
    // OnEnter does not reset this flag, so without this line later visits would not replay the
    // idle, not even after a hit lock.
    replayDone_ = false;
}

void KindAIdleState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    if (Parts::Exhausted(owner) || lockTime_ > 0.0f) return;
    owner.TryTurn(input);
    if (!Parts::IsZero(input)) Send(1);
}

// The result depends on the animation playing when the command arrives: 20 becomes 32 during
// animation 51 and 21 during 53, while 17 during 53 stays 17.
int32_t KindAIdleState::Rewrite(int32_t command) const {
    const KindACharacter& owner = Owner();
    const auto playing = [&owner](int32_t index) { return Parts::CurrentIs(owner, index); };
    const auto playingAny = [&playing](std::initializer_list<int32_t> indices) {
        for (const int32_t index : indices)
            if (playing(index)) return true;
        return false;
    };
    switch (command) {
        case 17:
            if (playing(49)) return 18;
            if (playing(51)) return 19;
            return 17;
        case 20:
            if (playing(49)) return 31;
            if (playing(51)) return 32;
            if (playing(52)) return 33;
            if (playing(53)) return 21;
            return 20;
        case 22: return playing(60) || Parts::HasSingleKeyMinusOne(owner) ? -1 : 22;
        case 23: return playing(61) ? -1 : 23;
        case 24: return playing(62) ? -1 : 24;
        case 25: return playing(63) || Parts::HasSingleKeyMinusOne(owner) ? -1 : 25;
        case 26: return playing(159) ? -1 : 26;
        case 29: return playingAny({60, 61, 62, 63, 64}) || Parts::HasSingleKeyMinusOne(owner) ? -1 : 29;
        default: return command;
    }
}

void KindAIdleState::HandleCommand(int32_t command) {
    if (Parts::Exhausted(Owner()) || lockTime_ > 0.0f) return;
    const int32_t sent = Rewrite(command);
    if (sent != -1) Send(sent);
}

}  // namespace orvane
