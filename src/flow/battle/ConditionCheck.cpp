/*
 * Turns battle conditions into tasks that complete once. Each Arm drops the earlier run, installs
 * a new completion source and starts a test: the count, clear, target and hit point checks poll
 * once per frame, while the timer check waits for a timer's completion event. CompletionTask has
 * to be read after Arm, since a task taken earlier belongs to the replaced source.
 */
#include "flow/battle/ConditionCheck.h"

#include "gameplay/stats/ModifiedStat.h"
#include "flow/IFlowContext.h"
#include "flow/battle/BattleUnits.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "rx/ObservableTriggers.h"

#include <algorithm>

namespace orvane {

// The cast finds out whether the context is also an engine object. hasOwner_ remembers that it was
// alive at this moment, so Get can tell a context that never had an engine object, which is used
// as it is, from one destroyed since, which throws.
CheckedContext::CheckedContext(IFlowContext& context)
    : context_(&context), owner_(dynamic_cast<engine::Object*>(&context)), hasOwner_(owner_.alive()) {}

IFlowContext& CheckedContext::Get() const {
    if (!context_ || (hasOwner_ && !owner_)) throw engine::NullReferenceException("The check has no battle context");
    return *context_;
}

void ConditionCheck::Rearm() {
    StopWatching();
    Completion = task::TaskCompletionSource<>();
}

void ConditionCheck::WatchEveryFrame(std::function<bool()> condition) {
    // The test keeps its own arming's source, so it does not depend on what Completion holds
    // later.
    auto completion = Completion;
    subscription_ = rx::UpdateAsObservable(this).Subscribe([this, completion, condition](const rx::Unit&) mutable {
        if (!condition()) return;
        completion.TrySetResult();
        StopWatching();
    });
}

void ConditionCheck::StopWatching() {
    subscription_.Dispose();
    subscription_ = {};
}

void CountCheck::Arm(std::int32_t count, IFlowContext& context) {
    Rearm();
    // At least, not equal: with a count of 3, a counter that jumps from 2 to 4 between two frames
    // still meets the condition.
    WatchEveryFrame([count, ctx = CheckedContext(context)] { return ctx.Get().GetCounter() >= count; });
}

void ClearCheck::Arm(std::int32_t threshold, IFlowContext& context) {
    Rearm();
    WatchEveryFrame([threshold, ctx = CheckedContext(context)] { return ctx.Get().GetUnitCount() <= threshold; });
}

bool TargetHpCheck::Arm(std::int32_t percent, IFlowContext& context) {
    const auto& targets = context.GetTargets();
    // Tested before Rearm, so a refused arming leaves an earlier watch and its completion source
    // as they were.
    if (targets.empty() || !targets.front()) return false;
    Rearm();
    Stat = std::dynamic_pointer_cast<ModifiedStat>(BattleUnits::Status(targets.front()));
    Threshold = 0;
    if (Stat) {
        const std::int32_t product = Stat->Value() * percent;
        // The limit is fixed from the value at arming, not from the maximum: 250 at 30 percent
        // gives 7500 / 100 = 75, so the check is met at 74 and not yet at 75.
        Threshold = engine::Mathf::RoundToInt(static_cast<float>(product) / 100.0f);
    }
    WatchEveryFrame([stat = Stat, threshold = Threshold] {
        if (!stat) throw engine::NullReferenceException("The target has no status value");
        const std::int32_t value = stat->Value();
        // The test for 0 is needed for small limits: a value of 1 at 30 percent rounds to a limit
        // of 0, which a value of 0 is not below.
        return value < threshold || value == 0;
    });
    return true;
}

void TargetsCheck::Arm(IFlowContext& context) {
    Rearm();
    context.TrackTargets();
    WatchEveryFrame([ctx = CheckedContext(context)] {
        IFlowContext& c = ctx.Get();
        // Pruning is part of the test, so the frame that drops the last defeated target also sees
        // the list empty.
        c.PruneDefeatedTargets();
        return c.GetTargets().empty();
    });
}

void TimerCheck::Arm(float seconds) {
    StopWatching();
    Completion = task::TaskCompletionSource<>();
    const std::shared_ptr<TimerManager> manager = GlobalGameState::Timers();
    // A destroyed anchor reads as empty, which is how a change of scene leads to a new timer here.
    // The old timer first loses this check's handler, so it can no longer complete the check.
    if (!anchor_ || !Timer) {
        anchor_ = engine::GameObject::Find(SceneAnchorName);
        if (Timer && handler_ != 0) Timer->Completed.Remove(handler_);
        Timer = manager->CreateTimer();
    } else {
        const auto& listed = manager->Timers();
        const bool inList =
            std::any_of(listed.begin(), listed.end(), [this](const auto& t) { return t.get() == Timer.get(); });
        // A finished run hands its timer to ReleaseTimer, so a reused one may have to be listed
        // again. It is added only when missing, to avoid a second entry.
        if (!inList) manager->Add(Timer);
    }
    // An unfinished earlier run still has its handler on the timer; left there, it would fire
    // along with the new one.
    if (handler_ != 0) Timer->Completed.Remove(handler_);
    Timer->Start(seconds);
    auto completion = Completion;
    handler_ = Timer->Completed.Add([this, completion](GameTimer& timer, const std::any&) mutable {
        completion.TrySetResult();
        timer.Completed.Remove(handler_);
        // Zero means no handler is attached, so the next Arm has nothing to remove.
        handler_ = 0;
        if (const auto timers = GlobalGameState::Timers()) timers->ReleaseTimer(timer);
    }, this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CountCheck, CountCheck)
ENGINE_REGISTER_TYPE_NAMED(orvane::ClearCheck, ClearCheck)
ENGINE_REGISTER_TYPE_NAMED(orvane::TargetHpCheck, TargetHpCheck)
ENGINE_REGISTER_TYPE_NAMED(orvane::TargetsCheck, TargetsCheck)
ENGINE_REGISTER_TYPE_NAMED(orvane::TimerCheck, TimerCheck)
