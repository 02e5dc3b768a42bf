#pragma once

#include "foundation/hits/IHitListener.h"
#include "character/ai/CharacterActionTask.h"

#include "bt/SharedVariable.h"
#include "bt/TaskRegistry.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class CharacterAnimation;
class HitTargetLog;

// Publishes its commands once and succeeds.
class CommandPublishTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override {
        Send();
        return bt::TaskStatus::Success;
    }

protected:
    virtual void Send() = 0;
    int32_t AttackCommand(bool strong) const { return strong ? 20 : 17; }
};

class SendCommand34Task : public CommandPublishTask {
protected:
    void Send() override { Publish(34); }
};

class SendCommand12Task : public CommandPublishTask {
protected:
    void Send() override { Publish(12); }
};

class SendCommand12ThenAttackTask : public CommandPublishTask {
public:
    bool strong = false;
    static void DescribeFields(bt::TaskFields<SendCommand12ThenAttackTask>& f) { f("strong", &SendCommand12ThenAttackTask::strong); }

protected:
    void Send() override {
        Publish(12);
        Publish(AttackCommand(strong));
    }
};

class LeapAttackTask : public CommandPublishTask {
public:
    bool strong = false;
    static void DescribeFields(bt::TaskFields<LeapAttackTask>& f) { f("strong", &LeapAttackTask::strong); }

protected:
    void Send() override {
        character->SetFlag16(false);
        Publish(61);
        Publish(AttackCommand(strong));
    }
};

class HoldTask : public CommandPublishTask {
protected:
    void Send() override {
        Publish(64);
        character->SetCommandLatch(true);
    }
};

class ReleaseHoldTask : public CommandPublishTask {
protected:
    void Send() override { character->SetCommandLatch(false); }
};

// Sends 68 on every other update while the character's command-68 mode is on, up to the limit.
class RepeatCommand68Task : public CommandPublishTask {
public:
    int32_t limit = 1;
    int32_t counter = 0;
    static void DescribeFields(bt::TaskFields<RepeatCommand68Task>& f) { f("limit", &RepeatCommand68Task::limit); }

protected:
    void Send() override;
};

// Publishes the event and runs until the character has been in its state and is back in state 0.
class SendEventAndWaitTask : public CharacterActionTask {
public:
    int32_t event = 0;
    bool seen = false;
    void OnStart() override {
        seen = false;
        Publish(event);
    }
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SendEventAndWaitTask>& f) { f("event", &SendEventAndWaitTask::event); }
};

class EnterRestTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override;
};

// Sends command N until the character enters state N, then waits for state 9; fails when state N
// is not entered within the time-out.
class CommandAndWaitTask : public CharacterActionTask {
public:
    static constexpr float kTimeoutSeconds = 10.0f;

    bool gaugeReset = false;
    bool entered = false;
    bool timedOut = false;
    bool clipFlag = false;

    explicit CommandAndWaitTask(int32_t command) : command_(command) {}
    ~CommandAndWaitTask() override { timeout_.Dispose(); }
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;

protected:
    // Commands 26 and 27 watch the clip.
    virtual bool WatchesClip() const { return false; }
    // Command 26 may finish on the clip's end.
    virtual bool FinishOnClipEnd() const { return false; }

private:
    int32_t command_;
    std::shared_ptr<bool> timedOutFlag_;
    rx::Disposable timeout_;
};

class Command26AndWaitTask : public CommandAndWaitTask {
public:
    bool finishOnClipEnd = false;
    Command26AndWaitTask() : CommandAndWaitTask(26) {}
    static void DescribeFields(bt::TaskFields<Command26AndWaitTask>& f) {
        f("gaugeReset", &Command26AndWaitTask::gaugeReset)("finishOnClipEnd", &Command26AndWaitTask::finishOnClipEnd);
    }

protected:
    bool WatchesClip() const override { return true; }
    bool FinishOnClipEnd() const override { return finishOnClipEnd; }
};

class Command27AndWaitTask : public CommandAndWaitTask {
public:
    Command27AndWaitTask() : CommandAndWaitTask(27) {}
    static void DescribeFields(bt::TaskFields<Command27AndWaitTask>& f) { f("gaugeReset", &Command27AndWaitTask::gaugeReset); }

protected:
    bool WatchesClip() const override { return true; }
};

class Command28AndWaitTask : public CommandAndWaitTask {
public:
    Command28AndWaitTask() : CommandAndWaitTask(28) {}
    static void DescribeFields(bt::TaskFields<Command28AndWaitTask>& f) { f("gaugeReset", &Command28AndWaitTask::gaugeReset); }
};

// Plays an override clip (command 5) and waits for its end; a hit interrupts it.
class OverrideActionTask : public CharacterActionTask, public IHitListener {
public:
    float timeout = 1.0f;
    std::string clipName;
    bool waitForReturn = false;
    bool done = false;
    engine::Ref<HitTargetLog> hitLog;
    bool interrupted = false;
    float timer = 0.0f;

    ~OverrideActionTask() override { LeaveLog(); }
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override;
    static void DescribeFields(bt::TaskFields<OverrideActionTask>& f) {
        f("timeout", &OverrideActionTask::timeout)("clipName", &OverrideActionTask::clipName)(
            "waitForReturn", &OverrideActionTask::waitForReturn);
    }

private:
    void LeaveLog();
    bool inLog_ = false;
};

// Guards until the next attack: a frontal one is countered, another is redirected into the log.
class GuardTask : public CharacterActionTask {
public:
    std::shared_ptr<AttackSpec> rememberedAttack;
    void OnStart() override {
        rememberedAttack = character->LastAttack;
        character->SetGuardFlag(true);
    }
    bt::TaskStatus OnUpdate() override;
    // Whether an attacker at that position hits the character from the front.
    static bool IsFrontal(const engine::Transform& own, const engine::Vector3& attacker);
};

// Starts a battle against the player's character, or joins a running one.
class JoinBattleTask : public CharacterActionTask {
public:
    // The flag a battle may be started under.
    static constexpr const char* kBattleFlag = "BattleAllowed";
    int32_t battleMode = 0;
    int32_t battleParameter = 0;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<JoinBattleTask>& f) {
        f("battleMode", &JoinBattleTask::battleMode)("battleParameter", &JoinBattleTask::battleParameter);
    }
};

// Turns the character along X (by a tiny move or at once) or towards a target.
class FaceTask : public CharacterActionTask {
public:
    bool instant = false;
    int32_t kind = 0;
    bt::SharedTransform targetTransform;
    bt::SharedGameObject targetObject;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override { StopCharacter(); }
    static void DescribeFields(bt::TaskFields<FaceTask>& f) {
        f("instant", &FaceTask::instant)("kind", &FaceTask::kind)("targetTransform", &FaceTask::targetTransform)(
            "targetObject", &FaceTask::targetObject);
    }

private:
    void Face(int32_t direction) const;
    bool FaceToward(const engine::Ref<engine::Transform>& target) const;
};

// One-shot actions.
class SmallActionTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override {
        Act();
        return bt::TaskStatus::Success;
    }

protected:
    virtual void Act() = 0;
};

class ParkTask : public SmallActionTask {
protected:
    void Act() override;
};

class ToggleBodyColliderTask : public SmallActionTask {
public:
    bool disable = true;
    static void DescribeFields(bt::TaskFields<ToggleBodyColliderTask>& f) { f("disable", &ToggleBodyColliderTask::disable); }

protected:
    void Act() override;
};

class PlayBodyVoiceTask : public SmallActionTask {
public:
    // The key parts after the body's voice set.
    static constexpr const char* kVoicePartA = "voice";
    static constexpr const char* kVoicePartB = "call";
    void OnStart() override;

protected:
    void Act() override {}
};

class SetBehaviourFlagTask : public SmallActionTask {
public:
    bool value = false;
    static void DescribeFields(bt::TaskFields<SetBehaviourFlagTask>& f) { f("value", &SetBehaviourFlagTask::value); }

protected:
    void Act() override { Controller()->BehaviourFlag = value; }
};

class SetControlLockedTask : public SmallActionTask {
public:
    bool value = false;
    static void DescribeFields(bt::TaskFields<SetControlLockedTask>& f) { f("value", &SetControlLockedTask::value); }

protected:
    void Act() override { Controller()->ControlLocked = value; }
};

class ClearWasAttackedTask : public SmallActionTask {
public:
    engine::Ref<AiNavigationController> controller;
    void OnStart() override { controller = Controller(); }

protected:
    void Act() override { controller->WasAttacked = false; }
};

class SetGuardFlagTask : public SmallActionTask {
public:
    bool value = false;
    static void DescribeFields(bt::TaskFields<SetGuardFlagTask>& f) { f("value", &SetGuardFlagTask::value); }

protected:
    void Act() override { character->SetGuardFlag(value); }
};

class IncrementSharedFloatTask : public CharacterActionTask {
public:
    bt::SharedFloat counter{0.0f};
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<IncrementSharedFloatTask>& f) { f("counter", &IncrementSharedFloatTask::counter); }
};

// Waits while the gauge is blocked, then until the current animator state has finished.
class WaitClipEndTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override;
};

}  // namespace orvane
