/*
 * Pairs five watches with their check components in Awake and passes requests on to them, along
 * with a reference to this monitor through which they can report back. ArmRequests goes through
 * the queue's five lists and calls the same methods that outside callers use, so both routes
 * behave alike. Awake has to come first, as those methods use the watches it fills in.
 */
#include "flow/battle/BattleConditionMonitor.h"

#include "flow/battle/BattleRequestQueue.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {
template <class Watch, class Check>
void EnsureWatch(engine::MonoBehaviour& host, engine::Ref<Watch>& watch) {
    if (!watch) {
        watch = host.GetComponent<Watch>();
        if (!watch) watch = host.gameObject()->template AddComponent<Watch>();
    }
    // The check is sought on the watch's own object, which need not be the monitor's when the
    // watch was wired by hand.
    if (!watch->Check) {
        watch->Check = watch->template GetComponent<Check>();
        if (!watch->Check) watch->Check = watch->gameObject()->template AddComponent<Check>();
    }
}
}  // namespace

void BattleConditionMonitor::Awake() {
    EnsureWatch<ClearConditionWatch, ClearCheck>(*this, ClearWatch);
    EnsureWatch<TimerConditionWatch, TimerCheck>(*this, TimerWatch);
    EnsureWatch<CountConditionWatch, CountCheck>(*this, CountWatch);
    EnsureWatch<TargetHpConditionWatch, TargetHpCheck>(*this, TargetHpWatch);
    EnsureWatch<TargetsConditionWatch, TargetsCheck>(*this, TargetsWatch);
}

void BattleConditionMonitor::StartTimerWatch(float seconds, const std::string& id) {
    // Starting a timer lowers the flag that MarkHandled raises; the other four kinds leave it
    // alone.
    handled_ = false;
    TimerWatch.Checked().StartWatch(seconds, id, Self());
}

void BattleConditionMonitor::WatchClear(std::int32_t threshold, const std::string& id, IFlowContext& context) {
    ClearWatch.Checked().StartWatch(threshold, id, Self(), context);
}

void BattleConditionMonitor::WatchTargetHp(std::int32_t percent, const std::string& id, IFlowContext& context) {
    if (!TargetHpWatch.Checked().StartWatch(percent, id, Self(), context))
        engine::Debug::LogWarningFormat(NoTargetLog, id);
}

void BattleConditionMonitor::WatchCount(std::int32_t count, const std::string& id, IFlowContext& context) {
    CountWatch.Checked().StartWatch(count, id, Self(), context);
}

void BattleConditionMonitor::WatchTargets(const std::string& id, IFlowContext& context) {
    TargetsWatch.Checked().StartWatch(id, Self(), context);
}

// Requests of 30 and then 60 seconds both go to the one timer watch, so the call with 60 comes
// last.
void BattleConditionMonitor::ArmRequests(const BattleRequestQueue& queue, IFlowContext& context) {
    for (const auto& r : queue.HpRequests()) WatchTargetHp(r->Percent, r->Id, context);
    for (const auto& r : queue.TimerRequests()) StartTimerWatch(static_cast<float>(r->Seconds), r->Id);
    for (const auto& r : queue.CountRequests()) WatchCount(r->Count, r->Id, context);
    for (const auto& r : queue.ClearRequests()) WatchClear(0, r->Id, context);
    for (const auto& r : queue.TargetRequests()) WatchTargets(r->Id, context);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleConditionMonitor, BattleConditionMonitor)
