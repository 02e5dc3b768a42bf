/*
 * Abstract access to a battle's condition state, so the battle context can start watches and read
 * their result without the concrete monitor. A watch reports back through SetConditionMet and
 * SetMetConditionId.
 */
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

class BattleRequestQueue;
class IFlowContext;
class TimerConditionWatch;

// What the battle context asks of its condition monitor.
class IBattleConditionMonitor {
public:
    virtual ~IBattleConditionMonitor() = default;

    virtual const std::string& MetConditionId() const = 0;
    virtual TimerConditionWatch* TimerWatchOf() const = 0;
    virtual void ResetConditionId() = 0;
    // The one watch started without a context, since it depends on elapsed seconds alone.
    virtual void StartTimerWatch(float seconds, const std::string& id) = 0;
    virtual void WatchClear(std::int32_t threshold, const std::string& id, IFlowContext& context) = 0;
    // Returns nothing, so a caller cannot tell from this call whether there was a live first
    // target to watch.
    virtual void WatchTargetHp(std::int32_t percent, const std::string& id, IFlowContext& context) = 0;
    virtual void WatchCount(std::int32_t count, const std::string& id, IFlowContext& context) = 0;
    virtual void WatchTargets(const std::string& id, IFlowContext& context) = 0;
    virtual void SetConditionMet(bool value) = 0;
    // TimerConditionWatch calls this after its report, even if the report itself was dropped.
    virtual void MarkHandled() = 0;
    virtual bool ConditionMet() const = 0;
    virtual bool Handled() const = 0;
    // ConditionWatch::Report calls this right after SetConditionMet, so the flag changes before
    // the id does.
    virtual void SetMetConditionId(const std::string& id) = 0;
    // Turns every queued request into its running watch.
    virtual void ArmRequests(const BattleRequestQueue& queue, IFlowContext& context) = 0;
};

}  // namespace orvane
