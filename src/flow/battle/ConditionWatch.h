#pragma once

#include "flow/battle/ConditionCheck.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <string>

namespace orvane {

class BattleConditionMonitor;
class IFlowContext;

// One condition of a battle entry: armed with a request id, it waits for its check and then
// reports the id to the monitor once.
class ConditionWatch : public engine::MonoBehaviour {
public:
    engine::Ref<BattleConditionMonitor> Monitor;
    std::string Id;

    // A met report is lost unless the player's active body is live and not blocked.
    void Report(bool met);

protected:
    // Keeps the id and the monitor (the first one stays), then waits for the completion without
    // blocking; destroying the watch ends the wait without a report.
    void BeginWait(const engine::Ref<BattleConditionMonitor>& monitor, const std::string& id,
                   const task::Task<void>& completion);
    virtual void AfterReport() {}

private:
    task::Task<void> WaitAndReport(task::Task<void> completion, task::CancellationToken token);
};

class CountConditionWatch : public ConditionWatch {
public:
    engine::Ref<CountCheck> Check;
    void StartWatch(std::int32_t count, const std::string& id, const engine::Ref<BattleConditionMonitor>& monitor,
                    IFlowContext& context);
};

class ClearConditionWatch : public ConditionWatch {
public:
    engine::Ref<ClearCheck> Check;
    void StartWatch(std::int32_t threshold, const std::string& id,
                    const engine::Ref<BattleConditionMonitor>& monitor, IFlowContext& context);
};

class TargetHpConditionWatch : public ConditionWatch {
public:
    engine::Ref<TargetHpCheck> Check;
    // False (nothing started) without a live first target.
    bool StartWatch(std::int32_t percent, const std::string& id, const engine::Ref<BattleConditionMonitor>& monitor,
                    IFlowContext& context);
};

class TargetsConditionWatch : public ConditionWatch {
public:
    engine::Ref<TargetsCheck> Check;
    void StartWatch(const std::string& id, const engine::Ref<BattleConditionMonitor>& monitor, IFlowContext& context);
};

class TimerConditionWatch : public ConditionWatch {
public:
    engine::Ref<TimerCheck> Check;
    void StartWatch(float seconds, const std::string& id, const engine::Ref<BattleConditionMonitor>& monitor);
    float Elapsed() const;
    float Remaining() const;

protected:
    // The monitor counts the timer as handled after each report.
    void AfterReport() override;
};

}  // namespace orvane
