#pragma once

#include "flow/battle/ConditionWatch.h"
#include "flow/battle/IBattleConditionMonitor.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace orvane {

// Turns a battle entry's condition requests into running watches and keeps the last report.
// Watches and checks left unwired are taken from (or added to) the monitor's own object.
class BattleConditionMonitor : public engine::MonoBehaviour, public IBattleConditionMonitor {
public:
    static constexpr const char* NoTargetLog = "BattleConditionMonitor: HP request '{0}' has no target; not armed";

    engine::Ref<ClearConditionWatch> ClearWatch;
    engine::Ref<TimerConditionWatch> TimerWatch;
    engine::Ref<CountConditionWatch> CountWatch;
    engine::Ref<TargetHpConditionWatch> TargetHpWatch;
    engine::Ref<TargetsConditionWatch> TargetsWatch;

    const std::string& MetConditionId() const override { return metConditionId_; }
    TimerConditionWatch* TimerWatchOf() const override { return TimerWatch.get(); }
    void ResetConditionId() override { metConditionId_.clear(); }
    void StartTimerWatch(float seconds, const std::string& id) override;
    void WatchClear(std::int32_t threshold, const std::string& id, IFlowContext& context) override;
    void WatchTargetHp(std::int32_t percent, const std::string& id, IFlowContext& context) override;
    void WatchCount(std::int32_t count, const std::string& id, IFlowContext& context) override;
    void WatchTargets(const std::string& id, IFlowContext& context) override;
    void SetConditionMet(bool value) override { conditionMet_ = value; }
    void MarkHandled() override { handled_ = true; }
    bool ConditionMet() const override { return conditionMet_; }
    bool Handled() const override { return handled_; }
    void SetMetConditionId(const std::string& id) override { metConditionId_ = id; }
    // In the order HP, timer, count, clear (threshold 0), targets; one watch per kind, so the last
    // request of a kind is the one it reports.
    void ArmRequests(const BattleRequestQueue& queue, IFlowContext& context) override;

    void Awake() override;

private:
    engine::Ref<BattleConditionMonitor> Self() { return engine::Ref<BattleConditionMonitor>(this); }

    bool conditionMet_ = false;
    bool handled_ = false;
    std::string metConditionId_;
};

}  // namespace orvane
