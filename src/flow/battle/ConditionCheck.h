#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "task/Task.h"
#include "task/TaskCompletionSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvane {

class GameTimer;
class IFlowContext;
class ModifiedStat;

// The context a check reads, held so that a destroyed context reads as missing.
class CheckedContext {
public:
    CheckedContext() = default;
    explicit CheckedContext(IFlowContext& context);
    // A null access when the context is missing or destroyed.
    IFlowContext& Get() const;

private:
    IFlowContext* context_ = nullptr;
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
};

// The per-frame test of one watch kind: arming it replaces the completion source (and the
// earlier arming's per-frame test); the source completes once the condition holds.
class ConditionCheck : public engine::MonoBehaviour {
public:
    task::TaskCompletionSource<> Completion;
    task::Task<void> CompletionTask() const { return Completion.Task(); }

protected:
    void Rearm();
    // Tests the condition once per frame until it holds; then completes and stops testing.
    void WatchEveryFrame(std::function<bool()> condition);
    void StopWatching();
    void OnDestroy() override { StopWatching(); }

private:
    rx::Disposable subscription_;
};

class CountCheck : public ConditionCheck {
public:
    // Met when the context's removed-unit counter reaches the count.
    void Arm(std::int32_t count, IFlowContext& context);
};

class ClearCheck : public ConditionCheck {
public:
    // Met when the context holds at most threshold units.
    void Arm(std::int32_t threshold, IFlowContext& context);
};

class TargetHpCheck : public ConditionCheck {
public:
    std::shared_ptr<ModifiedStat> Stat;
    std::int32_t Threshold = 0;
    // The first target's status value below percent of its value now, or at 0. False (nothing
    // armed) when the context has no live first target.
    bool Arm(std::int32_t percent, IFlowContext& context);
};

class TargetsCheck : public ConditionCheck {
public:
    // Met when no target is left standing.
    void Arm(IFlowContext& context);
};

class TimerCheck : public ConditionCheck {
public:
    // The scene object whose presence keeps the timer: a new scene takes a new timer.
    static constexpr const char* SceneAnchorName = "BattleTimerAnchor";

    std::shared_ptr<GameTimer> Timer;
    // Runs the timer for the seconds; met when it completes. The timer stays in the timer manager
    // for each run, so pausing all timers reaches it.
    void Arm(float seconds);

private:
    engine::Ref<engine::GameObject> anchor_;
    std::uint64_t handler_ = 0;
};

}  // namespace orvane
