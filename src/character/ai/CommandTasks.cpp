/*
 * Carries out behaviour-tree tasks that send a character numbered commands and, in many cases,
 * wait for the matching states, along with override clips, guarding, battle entry, facing and
 * small one-shot changes. The helpers at the top reach the gauge and the animation through the
 * character's StatusSetup and turn a missing one into null or an empty animator state, so the
 * tasks can poll without testing for it. Waiting tasks keep flags such as seen, entered and done
 * between updates, and OnStart must clear them because a task object can run again.
 * OverrideActionTask also listens to the hit log, so its start and end have to stay paired.
 */
#include "character/ai/CommandTasks.h"

#include "boot/AssetAddress.h"
#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "foundation/hits/HitTargetLog.h"
#include "foundation/core/services/IBattleHub.h"
#include "character/hooks/FieldHooks.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/framework/MasterDataHost.h"

#include "addressables/Addressables.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "rx/ObservableSources.h"

#include <cmath>

namespace orvane {

using bt::TaskStatus;

namespace {

std::shared_ptr<IFloatRange> GaugeOf(const CharacterBase* character) {
    StatusSetup* unit = AiTaskUtil::UnitOf(character);
    return unit ? unit->Stamina : nullptr;
}

bool GaugeBlocked(const CharacterBase* character) {
    // The cast gives null for a missing gauge as well as for one without IRangeFlags, and both
    // count as not blocked.
    const auto* flags = dynamic_cast<const IRangeFlags*>(GaugeOf(character).get());
    return flags && flags->IsDepleted();
}

void ResetGauge(const CharacterBase* character) {
    // Resetting means going to the gauge's minimum, not filling it.
    if (const auto gauge = GaugeOf(character)) gauge->SetValue(gauge->Minimum());
}

CharacterAnimation* AnimationOf(const CharacterBase* character) {
    StatusSetup* unit = AiTaskUtil::UnitOf(character);
    return unit ? unit->Animation.get() : nullptr;
}

engine::AnimatorStateInfo CurrentState(const CharacterBase* character) {
    CharacterAnimation* animation = AnimationOf(character);
    return animation ? animation->GetCurrentStateInfo() : engine::AnimatorStateInfo();
}

bool IsState(const engine::AnimatorStateInfo& info, int index) {
    // The index must lie within StateNames; a negative one would become a huge number in the cast.
    return info.IsName(CharacterAnimation::StateNames()[static_cast<size_t>(index)]);
}

// At least 1.0 rather than equal, since time advances in steps and can jump past the end.
bool Finished(const engine::AnimatorStateInfo& info) { return info.normalizedTime() >= 1.0f; }

}  // namespace

void RepeatCommand68Task::Send() {
    // The call that finds the limit reached sends nothing and starts the count again. With limit 3
    // that gives three sends and one pause; with limit 1, every other call sends.
    if (!character->Flag26() || counter >= limit) {
        counter = 0;
        return;
    }
    character->ReceiveCommand(68);
    ++counter;
}

TaskStatus SendEventAndWaitTask::OnUpdate() {
    // State 0 ends the task only after the event's own state was seen, so the rest before the
    // command takes effect is not mistaken for the return.
    if (State() == event) seen = true;
    if (!seen || State() != 0) return TaskStatus::Running;
    return TaskStatus::Success;
}

TaskStatus EnterRestTask::OnUpdate() {
    // A depleted gauge skips both the reset and the command, yet still reports success so that the
    // tree moves on.
    if (GaugeBlocked(character.get())) return TaskStatus::Success;
    ResetGauge(character.get());
    character->ReceiveCommand(9);
    return TaskStatus::Success;
}

void CommandAndWaitTask::OnStart() {
    entered = false;
    timedOut = false;
    character->ReceiveCommand(command_);
    // The previous run's time-out, if still pending, only sets its own flag.
    timedOutFlag_ = std::make_shared<bool>(false);
    // The callback holds the shared flag instead of this, so it stays valid even if it fires after
    // the task is gone.
    timeout_ = rx::TimerSeconds(kTimeoutSeconds).Subscribe([flag = timedOutFlag_](int64_t) { *flag = true; });
    // Remembers that state 160 was already showing at the start, so its old end is not taken for
    // the end of the new clip.
    if (WatchesClip()) clipFlag = IsState(CurrentState(character.get()), 160);
}

TaskStatus CommandAndWaitTask::OnUpdate() {
    if (timedOutFlag_ && *timedOutFlag_) timedOut = true;
    if (State() == command_) {
        if (gaugeReset) ResetGauge(character.get());
        entered = true;
        // The time-out covers only the wait for entry; the action itself may last longer than ten
        // seconds.
        timeout_.Dispose();
    } else if (!entered) {
        character->ReceiveCommand(command_);
    }
    if (!entered) return timedOut ? TaskStatus::Failure : TaskStatus::Running;
    if (WatchesClip()) {
        const engine::AnimatorStateInfo info = CurrentState(character.get());
        // A time below 1.0 shows that a clip is now playing. If state 160 stood at 1.4 on start,
        // its end is ignored until the time drops, say to 0.1, and then reaches 1.0 again.
        if (clipFlag && info.normalizedTime() < 1.0f) clipFlag = false;
        if (FinishOnClipEnd() && !clipFlag && Finished(info) && (IsState(info, 159) || IsState(info, 160)))
            return TaskStatus::Success;
    }
    if (State() == 9) return TaskStatus::Success;
    return timedOut ? TaskStatus::Failure : TaskStatus::Running;
}

void OverrideActionTask::OnStart() {
    timer = 0.0f;
    done = false;
    interrupted = false;
    if (CharacterAnimation* animation = AnimationOf(character.get())) {
        // The wait blocks until the clip is loaded, so it can be played before command 5 is
        // published below.
        const engine::Ref<engine::AnimationClip> clip =
            clipName.empty() ? engine::Ref<engine::AnimationClip>()
                             : addressables::Addressables::LoadAssetAsync<engine::AnimationClip>(AssetAddress::Animation(clipName))
                                   .WaitForCompletion();
        if (clip) animation->PlayOverrideClip(clip, false, 1.0f);
        // A zero-length update makes the animator take up the change now without advancing time.
        if (animation->TargetAnimator) animation->TargetAnimator->Update(0.0f);
    }
    Publish(5);
    if (!hitLog) hitLog = character->HitLog();
    if (hitLog) {
        hitLog->AddListener(this);
        // Records the registration itself, because hitLog keeps its value after the task has left
        // the log.
        inLog_ = true;
    }
}

void OverrideActionTask::OnHitReceived(const std::shared_ptr<AttackSpec>&) {
    Publish(0);
    interrupted = true;
}

TaskStatus OverrideActionTask::OnUpdate() {
    timer += engine::Time::deltaTime();
    // The limit applies while command 5 has not taken hold. With timeout 1.0 a character outside
    // state 5 fails after a second, but one in state 5 may play a longer clip.
    if (!done && !interrupted && timer > timeout && State() != 5) return TaskStatus::Failure;
    const engine::AnimatorStateInfo s = CurrentState(character.get());
    const CharacterAnimation* animation = AnimationOf(character.get());
    // The toggle tells which of the two override states belongs to the current clip; the end of
    // the other one must not finish the task.
    const int overrideIndex = animation && animation->SlotToggle() ? 162 : 163;
    if (IsState(s, overrideIndex) && Finished(s)) {
        if (!waitForReturn) return TaskStatus::Success;
        // The clip can stay at its end for several updates, so done makes sure that this return
        // command goes out once.
        if (!done) Publish(0);
        done = true;
    }
    const bool inOverride = IsState(s, 162) || IsState(s, 163);
    if (interrupted && State() == 0 && !inOverride) return TaskStatus::Failure;
    // With waitForReturn, success needs the character back in state 0 and the animator out of both
    // override states.
    if (!done || State() != 0 || inOverride) return TaskStatus::Running;
    return TaskStatus::Success;
}

void OverrideActionTask::LeaveLog() {
    // Called from OnEnd and again from the destructor; inLog_ lets the listener be removed once
    // per registration.
    if (inLog_ && hitLog) hitLog->RemoveListener(this);
    inLog_ = false;
}

void OverrideActionTask::OnEnd() {
    if (hitLog) Publish(0);
    // A finished task hears no more hits: it would publish 0 into a later run of the tree.
    LeaveLog();
}

bool GuardTask::IsFrontal(const engine::Transform& own, const engine::Vector3& attacker) {
    const engine::Vector3 ownPosition = own.position();
    const engine::Vector3 v = engine::Vector3(attacker.x - ownPosition.x, 0.0f, attacker.z - ownPosition.z).normalized();
    const engine::Vector3 facing = AiTaskUtil::Facing(own);
    // Measures how far behind the attacker is: 1 directly behind, 0 at the side, -1 straight
    // ahead. Only the 45 degrees either side of the back are excluded, so 30 degrees off the back
    // (0.87) is not frontal while 60 degrees (0.5) is.
    const float b = v.x * -facing.x + v.z * -facing.z;
    return b <= std::cos(0.7853982f);
}

TaskStatus GuardTask::OnUpdate() {
    const std::shared_ptr<AttackSpec> attack = character->LastAttack;
    // Compares the pointers, so an attack counts as new when it is another object than the one
    // held in OnStart, even with equal values.
    if (attack == rememberedAttack) return TaskStatus::Running;
    const engine::Ref<CharacterBase> attacker = attack ? attack->Attacker : engine::Ref<CharacterBase>();
    if (attacker && IsFrontal(*character->transform(), attacker->transform()->position())) {
        attacker->ReceiveCommand(46);
        Publish(65);
        character->SetGuardFlag(false);
        return TaskStatus::Success;
    }
    character->SetGuardFlag(false);
    const engine::Ref<HitTargetLog> log = character->HitLog();
    if (attack && log) {
        const auto copy = AttackSpec::FromValues(attack->Power, attack->ParamB(), attack->RateB(), attack->ParamA,
                                                 attack->HitKind(), character);
        const engine::Ref<engine::GameObject> self = character->gameObject();
        log->RecordHit(copy, self);
        // The copy has no hit id of its own: forget it, or the next redirect would be a repeat.
        log->Clear(self);
        if (attacker) log->Clear(attacker->gameObject());
    }
    return TaskStatus::Success;
}

TaskStatus JoinBattleTask::OnUpdate() {
    if (!GameState::Flags.HasTotal(kBattleFlag)) return TaskStatus::Failure;
    // Suspended play keeps the task waiting, whereas the refusals around it fail at once and let
    // the tree choose something else.
    if (GlobalGameState::IsGameplaySuspended()) return TaskStatus::Running;
    const engine::Ref<CharacterBase> player = AiTaskUtil::PlayerCharacter();
    if (!player) return TaskStatus::Failure;
    const CharacterParameterCalculator* own = AiTaskUtil::CalculatorOf(character.get());
    if (own && CharacterStatusRegistry::HasInstance()) {
        std::shared_ptr<CharacterStatus> status;
        if (CharacterStatusRegistry::Instance()->TryGetStatus(own->CharacterId(), status) && status && status->ScriptFlag)
            return TaskStatus::Failure;
    }
    const int32_t playerState = player->CurrentStateId();
    if (playerState == 60 || playerState == 58 || !character->gameObject()->activeSelf()) return TaskStatus::Failure;
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    const bool active = battle && battle->IsBusy();
    const CharacterParameterCalculator* other = AiTaskUtil::CalculatorOf(player.get());
    // A missing calculator on either side counts as no match, which leads to starting a battle
    // when none is active.
    const bool tagsMatch = own && other && own->BodyTagsMatch(*other);
    if (!tagsMatch && !active) {
        if (!battle) return TaskStatus::Failure;
        battle->SetEncounterValue(battleParameter);
        // The battle's set-up loads the unit's battle behaviour, which may replace this tree: what
        // this task needs afterwards is held here first.
        const engine::Ref<CharacterBase> self = character;
        // The encounter value has to be set before Begin, and the unit is registered once the
        // battle has begun.
        battle->Begin(battleMode);
        battle->RegisterSpawnedUnit(self);
        return TaskStatus::Success;
    }
    // Matching tags with no active battle end here. During an active battle the tags do not matter
    // and the character goes on to join.
    if (!active) return TaskStatus::Failure;
    if (State() == 9 || State() == 10) return TaskStatus::Success;
    character->ReceiveCommand(9);
    return TaskStatus::Success;
}

void FaceTask::Face(int32_t direction) const {
    if (!instant) {
        character->ReceiveMoveInput(AiTaskUtil::TurnMove(direction));
        return;
    }
    // Direction 0 is a yaw of 270 degrees and 1 a yaw of 90; other values leave the rotation
    // alone.
    if (direction == 0 || direction == 1)
        TransformUtil::SetRotation(character->transform(), engine::Quaternion::Euler(0.0f, direction == 0 ? 270.0f : 90.0f, 0.0f),
                                   true);
    if (character->Components && character->Components->ModelAnimator)
        character->Components->ModelAnimator->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 270.0f, 0.0f));
}

bool FaceTask::FaceToward(const engine::Ref<engine::Transform>& target) const {
    if (!target) return false;
    // A target at the same x counts as direction 1.
    Face(target->position().x >= character->transform()->position().x ? 1 : 0);
    return true;
}

TaskStatus FaceTask::OnUpdate() {
    switch (kind) {
    case 0:
    case 1: Face(kind); return TaskStatus::Success;
    case 2: return Result(FaceToward(targetTransform.Value()));
    case 3:
        return Result(FaceToward(targetObject.Value() ? targetObject.Value()->transform() : engine::Ref<engine::Transform>()));
    default: return TaskStatus::Success;
    }
}

void ParkTask::Act() {
    const engine::Ref<AiNavigationController> controller = Controller();
    // With the agent missing or already disabled nothing is switched or stopped, but the task
    // still succeeds.
    if (controller && controller->Agent && controller->Agent->enabled()) {
        controller->SwitchToObstacle();
        StopCharacter();
    }
}

void ToggleBodyColliderTask::Act() {
    StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
    if (unit && unit->BoxCollider) unit->BoxCollider->set_enabled(!disable);
    // The layer changes even when the unit has no box collider; a run with disable false sets both
    // back.
    if (disable) FieldHooks::SetWalkLayer(character->gameObject());
    else FieldHooks::SetNormalLayer(character->gameObject());
}

// The sound is started here rather than in Act, which stays empty and leaves OnUpdate to report
// success. Missing data means silence, not failure.
void PlayBodyVoiceTask::OnStart() {
    StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
    const engine::Ref<ActorView> view = character ? character->GetComponent<ActorView>() : engine::Ref<ActorView>();
    if (!unit || !view || !MasterDataHost::HasInstance()) return;
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(unit->Calculator->CharacterId());
    if (!row || !row->SoundSetName()) return;
    view->Sound.PlayKeyed(row->SoundSetName()->string_view(), kVoicePartA, kVoicePartB, -1, 1.0f);
}

TaskStatus IncrementSharedFloatTask::OnUpdate() {
    // Fails for a counter not bound to a shared variable, as other tasks could not see the sum.
    if (!counter.IsShared()) return TaskStatus::Failure;
    counter.SetValue(counter.Value() + 1.0f);
    return TaskStatus::Success;
}

TaskStatus WaitClipEndTask::OnUpdate() {
    // The gauge is tested first, so a clip that has already ended does not finish the task while
    // the gauge is depleted.
    if (GaugeBlocked(character.get())) return TaskStatus::Running;
    return Finished(CurrentState(character.get())) ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace orvane
