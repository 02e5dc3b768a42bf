#pragma once

#include "character/ai/AttackWindow.h"
#include "character/ai/BehaviourTreeSwitch.h"
#include "character/ai/CharacterActionTask.h"
#include "character/ai/CompareMode.h"

#include "bt/SharedVariable.h"
#include "bt/TaskRegistry.h"
#include "engine/math/Vector3.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>

namespace orvane {

class IFloatRange;

// A conditional task on the first character of its object or the object's children.
class CharacterConditionalTask : public CharacterTaskBase<bt::Conditional> {
public:
    void OnAwake() override {
        character = gameObject()->GetComponentInChildren<CharacterBase>();
        commandSource = gameObject()->GetComponent<BehaviourTreeSwitch>();
    }
};

// A time-out that sets a flag once, after a number of seconds of scaled time.
class TaskTimeout {
public:
    static constexpr double Seconds = 10.0;
    ~TaskTimeout() { timer_.Dispose(); }
    // Drops an earlier run's timer and its result, then starts again.
    void Restart();
    void Stop() { timer_.Dispose(); }
    bool TimedOut() const { return timedOut_; }

private:
    rx::Disposable timer_;
    bool timedOut_ = false;
};

// Walks around a goal near the task's object for a while, picking a new goal now and then.
class WanderNearStart : public CharacterActionTask {
public:
    float RepickInterval = 5.0f;
    float RangeX = 1.0f;
    float RangeZ = 1.0f;
    float Duration = 3.0f;
    bt::SharedFloat Speed;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    const engine::Vector3& Goal() const { return goal_; }

    static void DescribeFields(bt::TaskFields<WanderNearStart>& f) {
        f("RepickInterval", &WanderNearStart::RepickInterval)("RangeX", &WanderNearStart::RangeX)(
            "RangeZ", &WanderNearStart::RangeZ)("Duration", &WanderNearStart::Duration)("Speed", &WanderNearStart::Speed);
    }

private:
    void PickGoal();
    engine::Vector3 goal_;
    float repickTimer_ = 0.0f;
    float elapsed_ = 0.0f;
};

// Sends the character to its idle state and waits there for the animation to finish.
class IdleAndWaitFinished : public CharacterActionTask {
public:
    void OnStart() override { Publish(9); }
    bt::TaskStatus OnUpdate() override;
};

// Attacks and waits for the attack window to end (or the character to be back in its idle state).
class AttackAndWait : public CharacterActionTask, public IAttackWindowListener {
public:
    bool UseAltAttack = false;
    bool Done = false;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnAttackWindowFinished() override { Done = true; }
    ~AttackAndWait() override { OnEnd(); }

    static void DescribeFields(bt::TaskFields<AttackAndWait>& f) { f("UseAltAttack", &AttackAndWait::UseAltAttack); }

private:
    engine::Ref<AttackWindow> window_;
};

// One step of the skill chain: commands 22, 23, 24 for steps 0, 1, 2, until the state comes, then
// back to idle; fails after ten seconds.
class ChainAttack : public CharacterActionTask {
public:
    int32_t Step = 0;
    bool Reached = false;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    bool TimedOut() const { return timeout_.TimedOut(); }

    static void DescribeFields(bt::TaskFields<ChainAttack>& f) { f("Step", &ChainAttack::Step); }

private:
    int32_t Command() const { return Step >= 0 && Step <= 2 ? 22 + Step : -1; }
    TaskTimeout timeout_;
};

// Asks for the special until the character is in it or one of the skill actions it leads to.
class EnterSpecialState : public CharacterActionTask {
public:
    static constexpr float Limit = 10.0f;
    float Elapsed = 0.0f;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
};

// Asks for the state-29 special until it runs, then waits for the idle state; ten-second time-out.
class ReachState29 : public CharacterActionTask {
public:
    bool Reached = false;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    bool TimedOut() const { return timeout_.TimedOut(); }

private:
    TaskTimeout timeout_;
};

// Picks one of four commands by weight: 13, 14, or a move forward or back followed by 13.
class RandomCommand : public CharacterActionTask {
public:
    bt::SharedFloat Speed;
    int32_t WeightA = 25;
    int32_t WeightB = 25;
    int32_t WeightC = 25;
    int32_t WeightD = 25;
    int32_t Roll = 0;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;

    static void DescribeFields(bt::TaskFields<RandomCommand>& f) {
        f("Speed", &RandomCommand::Speed)("WeightA", &RandomCommand::WeightA)("WeightB", &RandomCommand::WeightB)(
            "WeightC", &RandomCommand::WeightC)("WeightD", &RandomCommand::WeightD);
    }

private:
    bt::TaskStatus MoveThenDodge(float direction);
};

// Stops the character (and, unless SkipReset, returns it to its default state).
class ReturnToIdle : public CharacterActionTask {
public:
    bool SkipReset = true;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<ReturnToIdle>& f) { f("SkipReset", &ReturnToIdle::SkipReset); }
};

// Waits for the character's resting state: 0 outside aim mode, 9 in it.
class WaitIdle : public CharacterActionTask {
public:
    bool KeepWaiting = false;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<WaitIdle>& f) { f("KeepWaiting", &WaitIdle::KeepWaiting); }
};

// Succeeds with a chance of Percent in a hundred.
class Chance : public CharacterConditionalTask {
public:
    float Percent = 0.0f;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<Chance>& f) { f("Percent", &Chance::Percent); }
};

// Compares the target's resource ratio (current / maximum) with Ratio.
class ResourceRatioCheck : public CharacterConditionalTask {
public:
    SharedCharacter Target;
    int32_t Comparison = 0;
    float Ratio = 0.0f;

    bt::TaskStatus OnUpdate() override;

    static bool CompareInt(int32_t comparison, int32_t measured, int32_t configured) {
        return Compare(comparison, measured, configured);
    }
    static bool CompareFloat(int32_t comparison, float measured, float configured) {
        return Compare(comparison, measured, configured);
    }
    static void DescribeFields(bt::TaskFields<ResourceRatioCheck>& f) {
        f("Target", &ResourceRatioCheck::Target)("Comparison", &ResourceRatioCheck::Comparison)(
            "Ratio", &ResourceRatioCheck::Ratio);
    }

private:
    // The resource of the character it was read from; read again when the target changes.
    const CharacterBase* cachedFor_ = nullptr;
    std::shared_ptr<IFloatRange> resource_;
};

}  // namespace orvane
