/*
 * Carries out behaviour-tree tasks that move a character, start its attacks, wait for its states
 * and test simple conditions. Where a task has an OnStart, it resets the run's fields and sends
 * the first command; OnUpdate then polls and returns Running until a state, a timer or an
 * animation decides. ChainAttack and ReachState29 record that their action was seen before they
 * accept state 9, so the idle that precedes it does not count.
 */
#include "character/ai/CharacterTasks.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/status/StatusSetup.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "motor/MoverCore.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "rx/ObservableSources.h"

namespace orvane {

using bt::TaskStatus;

namespace {

TaskStatus Running() { return TaskStatus::Running; }

bool InAnyOf(int32_t state, std::initializer_list<int32_t> states) {
    for (int32_t s : states)
        if (s == state) return true;
    return false;
}

}  // namespace

// The old timer goes before the flag is cleared, so its tick cannot mark the new run as timed out.
// The callback holds this, which is why the destructor disposes the timer too.
void TaskTimeout::Restart() {
    timer_.Dispose();
    timedOut_ = false;
    timer_ = rx::TimerSeconds(Seconds).Subscribe([this](int64_t) {
        timedOut_ = true;
        timer_.Dispose();
    });
}

// The goal is measured from where the object stands at the pick, not from where the task began: at
// x = 4 with RangeX 1 it lies between 3 and 5.
void WanderNearStart::PickGoal() {
    goal_ = transform()->position() +
            engine::Vector3(engine::Random::Range(-RangeX, RangeX), 0.0f, engine::Random::Range(-RangeZ, RangeZ));
    repickTimer_ = 0.0f;
}

void WanderNearStart::OnStart() {
    PickGoal();
    elapsed_ = 0.0f;
}

TaskStatus WanderNearStart::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    if (elapsed_ >= Duration) return TaskStatus::Success;
    repickTimer_ += dt;
    if (repickTimer_ >= RepickInterval) PickGoal();
    character->SetIsTurnLocked(true);
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 offset = goal_ - position;
    // The limit is a squared distance, about 0.32 units. On arrival the task keeps running without
    // publishing moves until a repick or the end of Duration.
    if (offset.sqrMagnitude() <= 0.1f) return Running();
    PublishMove(AiTaskUtil::Move(offset.x, offset.z, Speed.Value()));
    return Running();
}

// A tree torn down with its scene may end the task after its character is gone: nothing to free then.
void WanderNearStart::OnEnd() {
    if (character) character->SetIsTurnLocked(false);
}

TaskStatus IdleAndWaitFinished::OnUpdate() {
    if (State() != 9) return Running();
    engine::Ref<engine::Animator> animator = character->GetComponentInChildren<engine::Animator>();
    if (!animator) throw engine::NullReferenceException();
    return AnimStateInfoExt::IsFinished(animator->GetCurrentAnimatorStateInfo(0)) ? TaskStatus::Success : Running();
}

void AttackAndWait::OnStart() {
    Done = false;
    const auto& parts = character->Components;
    window_ = parts && parts->ModelAnimator ? parts->ModelAnimator->GetComponent<AttackWindow>() : engine::Ref<AttackWindow>();
    // Registering comes before the command is published, so a window end raised during Publish is
    // not missed. Without a window the attack is still sent, but not waited for.
    if (window_)
        window_->Register(*this);
    else
        Done = true;
    Publish(UseAltAttack ? 20 : 17);
}

TaskStatus AttackAndWait::OnUpdate() {
    if (Done) return TaskStatus::Success;
    return State() == 9 ? TaskStatus::Success : Running();
}

void AttackAndWait::OnEnd() {
    if (window_) window_->Unregister(*this);
    // With the reference emptied, the destructor's own call of OnEnd does nothing more.
    window_ = {};
}

void ChainAttack::OnStart() {
    Reached = false;
    if (Command() >= 0) character->ReceiveCommand(Command());
    timeout_.Restart();
}

TaskStatus ChainAttack::OnUpdate() {
    // Step 1 asks for 23 until state 23 shows, then succeeds on the next 9; the stopped timer no
    // longer limits that second wait. A Step outside 0 to 2 gives -1, so nothing is sent and the
    // run ends by time-out.
    if (Command() >= 0 && State() == Command()) {
        Reached = true;
        timeout_.Stop();
    } else if (!Reached && Command() >= 0) {
        character->ReceiveCommand(Command());
    }
    if (Reached && State() == 9) return TaskStatus::Success;
    return timeout_.TimedOut() ? TaskStatus::Failure : Running();
}

void EnterSpecialState::OnStart() {
    Elapsed = 0.0f;
    character->ReceiveCommand(29);
}

TaskStatus EnterSpecialState::OnUpdate() {
    Elapsed += engine::Time::deltaTime();
    if (InAnyOf(State(), {29, 22, 23, 24, 25})) return TaskStatus::Success;
    character->ReceiveCommand(29);
    return Elapsed >= Limit ? TaskStatus::Failure : Running();
}

void ReachState29::OnStart() {
    Reached = false;
    character->ReceiveCommand(30);
    timeout_.Restart();
}

TaskStatus ReachState29::OnUpdate() {
    if (State() == 29) {
        Reached = true;
        timeout_.Stop();
    } else {
        character->ReceiveCommand(30);
    }
    if (Reached && State() == 9) return TaskStatus::Success;
    return timeout_.TimedOut() ? TaskStatus::Failure : Running();
}

// Rolled once per run: a move branch can last several updates and must keep its choice.
void RandomCommand::OnStart() { Roll = engine::Random::Range(1, 101); }

TaskStatus RandomCommand::MoveThenDodge(float direction) {
    PublishMove(engine::Vector2(0.0f, direction) * Speed.Value());
    const auto& parts = character->Components;
    if (!parts || !parts->Motor) throw engine::NullReferenceException();
    // The move has reached the motor (the second move axis is the motor's z).
    if (parts->Motor->MoveInput().z == 0.0f) return Running();
    character->ReceiveCommand(13);
    return TaskStatus::Success;
}

TaskStatus RandomCommand::OnUpdate() {
    const int32_t a = WeightA;
    // Running sums turn the weights into bands. At 25 each they end at 25, 50, 75 and 100, so a
    // roll of 60 takes the third, the forward move.
    const int32_t ab = a + WeightB;
    const int32_t abc = ab + WeightC;
    const int32_t abcd = abc + WeightD;
    if (Roll <= a) {
        character->ReceiveCommand(13);
        return TaskStatus::Success;
    }
    if (Roll <= ab) {
        character->ReceiveCommand(14);
        return TaskStatus::Success;
    }
    if (Roll <= abc) return MoveThenDodge(1.0f);
    if (Roll <= abcd) return MoveThenDodge(-1.0f);
    // A roll above weights that sum to less than a hundred picks nothing: the tree moves on.
    return TaskStatus::Failure;
}

TaskStatus ReturnToIdle::OnUpdate() {
    if (!SkipReset) character->ReceiveCommand(0);
    StopCharacter();
    return TaskStatus::Success;
}

TaskStatus WaitIdle::OnUpdate() {
    const int32_t state = State();
    if (!character->StanceMode() && state == 0) return TaskStatus::Success;
    if (character->StanceMode() && state == 9) return TaskStatus::Success;
    // KeepWaiting makes the wait passive; otherwise command 0 is repeated until the resting state
    // shows.
    if (!KeepWaiting) character->ReceiveCommand(0);
    return Running();
}

TaskStatus Chance::OnUpdate() {
    if (Percent == 100.0f) return TaskStatus::Success;
    if (Percent == 0.0f) return TaskStatus::Failure;
    return Result(Percent >= static_cast<float>(engine::Random::Range(1, 101)));
}

TaskStatus ResourceRatioCheck::OnUpdate() {
    const engine::Ref<CharacterBase>& target = Target.Value();
    if (!target) return TaskStatus::Failure;
    // The lookup is repeated when the target changes, and also after a run that found no resource
    // and threw.
    if (cachedFor_ != target.get() || !resource_) {
        StatusSetup* unit = AiTaskUtil::UnitOf(target.get());
        if (!unit) throw engine::NullReferenceException();
        resource_ = unit->Resource();
        cachedFor_ = target.get();
    }
    if (!resource_) throw engine::NullReferenceException();
    // The measured ratio is the left operand: 30 of 120 compares 0.25 with Ratio.
    return Result(CompareFloat(Comparison, resource_->CurrentValue() / resource_->Maximum(), Ratio));
}

}  // namespace orvane
