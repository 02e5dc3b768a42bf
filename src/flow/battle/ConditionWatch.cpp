/*
 * Links the condition checks to the battle's condition monitor. A StartWatch arms its check, then
 * BeginWait stores the request id and starts a wait that runs on by itself. When the check
 * completes, Report passes the id to the monitor and AfterReport lets a subclass add a step.
 * Arming comes first because it replaces the completion source whose task is waited for.
 */
#include "flow/battle/ConditionWatch.h"

#include "flow/battle/BattleConditionMonitor.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "foundation/time/GameTimer.h"

#include "engine/core/TypeRegistry.h"
#include "task/DestroyToken.h"
#include "task/ExternalCancellation.h"
#include "task/OperationCanceledException.h"

namespace orvane {

namespace {
// The active body exists and its status gate is clear.
bool ActiveBodyCanReport() {
    if (!CharacterStatusRegistry::HasInstance()) return false;
    const engine::Ref<CharacterComponent> body = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (!body) return false;
    const auto flags = std::dynamic_pointer_cast<IRangeFlags>(body->Status);
    // A status without range flags has no gate and counts as clear.
    return !(flags && flags->IsDepleted());
}
}  // namespace

void ConditionWatch::Report(bool met) {
    // Only a met report passes this gate; Report(false) reaches the monitor whatever state the
    // body is in.
    if (met && !ActiveBodyCanReport()) return;
    BattleConditionMonitor& monitor = Monitor.Checked();
    monitor.SetConditionMet(met);
    monitor.SetMetConditionId(Id);
}

void ConditionWatch::BeginWait(const engine::Ref<BattleConditionMonitor>& monitor, const std::string& id,
                               const task::Task<void>& completion) {
    // Stored before the wait starts, because Report reads the member at the moment the condition
    // is met.
    Id = id;
    // A monitor that has been destroyed reads as empty and is replaced; a live one is kept even if
    // the caller passes another.
    if (!Monitor) Monitor = monitor;
    // Forget lets the caller go on at once; the token tied to this object's destruction is what
    // ends a wait whose condition never comes true.
    WaitAndReport(completion, task::GetCancellationTokenOnDestroy(this)).Forget();
}

task::Task<void> ConditionWatch::WaitAndReport(task::Task<void> completion, task::CancellationToken token) {
    try {
        co_await task::AttachExternalCancellation(completion, token);
    } catch (const task::OperationCanceledException&) {
        co_return;
    }
    // The completion can win the race against the cancellation, so the token is tested once more
    // before members of a destroyed watch are used.
    if (token.IsCancellationRequested()) co_return;
    Report(true);
    AfterReport();
}

void CountConditionWatch::StartWatch(std::int32_t count, const std::string& id,
                                     const engine::Ref<BattleConditionMonitor>& monitor, IFlowContext& context) {
    CountCheck& check = Check.Checked();
    check.Arm(count, context);
    // Read only now: before Arm, CompletionTask would give the task of the previous source, and
    // the wait would not follow this run.
    BeginWait(monitor, id, check.CompletionTask());
}

void ClearConditionWatch::StartWatch(std::int32_t threshold, const std::string& id,
                                     const engine::Ref<BattleConditionMonitor>& monitor, IFlowContext& context) {
    ClearCheck& check = Check.Checked();
    check.Arm(threshold, context);
    BeginWait(monitor, id, check.CompletionTask());
}

bool TargetHpConditionWatch::StartWatch(std::int32_t percent, const std::string& id,
                                        const engine::Ref<BattleConditionMonitor>& monitor, IFlowContext& context) {
    TargetHpCheck& check = Check.Checked();
    // Leaving before BeginWait keeps the earlier Id, Monitor and any running wait unchanged.
    if (!check.Arm(percent, context)) return false;
    BeginWait(monitor, id, check.CompletionTask());
    return true;
}

void TargetsConditionWatch::StartWatch(const std::string& id, const engine::Ref<BattleConditionMonitor>& monitor,
                                       IFlowContext& context) {
    TargetsCheck& check = Check.Checked();
    check.Arm(context);
    BeginWait(monitor, id, check.CompletionTask());
}

void TimerConditionWatch::StartWatch(float seconds, const std::string& id,
                                     const engine::Ref<BattleConditionMonitor>& monitor) {
    TimerCheck& check = Check.Checked();
    check.Arm(seconds);
    BeginWait(monitor, id, check.CompletionTask());
}

float TimerConditionWatch::Elapsed() const {
    const TimerCheck& check = Check.Checked();
    // The check creates its timer on the first arming, so before that there is nothing to read and
    // 0 is returned.
    return check.Timer ? check.Timer->Elapsed() : 0.0f;
}

// Also 0 before the first arming, so 0 alone does not prove that a timer has run out.
float TimerConditionWatch::Remaining() const {
    const TimerCheck& check = Check.Checked();
    return check.Timer ? check.Timer->Remaining() : 0.0f;
}

// Runs after Report whatever its outcome: a timer that ends while the active body is blocked is
// marked as handled although its met report was dropped.
void TimerConditionWatch::AfterReport() { Monitor.Checked().MarkHandled(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CountConditionWatch, CountConditionWatch)
ENGINE_REGISTER_TYPE_NAMED(orvane::ClearConditionWatch, ClearConditionWatch)
ENGINE_REGISTER_TYPE_NAMED(orvane::TargetHpConditionWatch, TargetHpConditionWatch)
ENGINE_REGISTER_TYPE_NAMED(orvane::TargetsConditionWatch, TargetsConditionWatch)
ENGINE_REGISTER_TYPE_NAMED(orvane::TimerConditionWatch, TimerConditionWatch)
