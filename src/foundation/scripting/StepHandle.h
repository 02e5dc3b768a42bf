#pragma once

#include "foundation/scripting/IEventStep.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace orvane {

// The general step object of the event services, built from up to five callbacks, any of which may be
// absent. StepHandle<> is the plain step; StepHandle<T> also delivers a result once it completes.
// The step catches nothing: a callback's exception reaches the caller of the step operation.
template <class T = void>
class StepHandle;

template <>
class StepHandle<void> : public IEventStep {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    // Polled by Tick: true means the work is finished. None finishes the step at its first poll.
    Condition DoneCondition;
    // Run by OnAutoAdvance.
    Action OnTick;
    // Run by Advance: performs the skip and reports whether the step may end now. None: the step
    // cannot be skipped.
    Condition SkipCondition;
    // The completion actions, in this order.
    Action OnComplete;
    Action OnCleanup;

    StepHandle() = default;
    StepHandle(Condition doneCondition, Action onTick, Condition skipCondition, Action onComplete, Action onCleanup)
        : DoneCondition(std::move(doneCondition)),
          OnTick(std::move(onTick)),
          SkipCondition(std::move(skipCondition)),
          OnComplete(std::move(onComplete)),
          OnCleanup(std::move(onCleanup)) {}

    // Set once; never cleared by the step itself.
    bool IsDone() const { return isDone_; }
    void SetDone(bool value) { isDone_ = value; }
    // The result of the last Advance, or set from outside.
    bool IsSkipped() const override { return isSkipped_; }
    void SetSkipped(bool value) { isSkipped_ = value; }

    bool IsFinished() const override { return isDone_; }

    // The completion poll: a step that is done stays as it is; otherwise it is done once skipped, or
    // without a done condition, or when the condition holds, and then it completes.
    void Tick() override {
        if (isDone_) return;
        if (isSkipped_ || !DoneCondition || DoneCondition()) isDone_ = true;
        if (isDone_) Complete();
    }
    void OnAutoAdvance() override {
        if (OnTick) OnTick();
    }
    // The skip request. It does not look at IsDone first: a skip of a finished step runs the skip
    // callback and, when that reports true, the completion actions again.
    void Advance() override {
        const bool skipped = SkipCondition ? SkipCondition() : false;
        isSkipped_ = skipped;
        if (skipped) {
            isDone_ = true;
            Complete();
        }
    }
    void Complete() override {
        if (OnComplete) OnComplete();
        if (OnCleanup) OnCleanup();
    }

    // Drops the done and skip conditions; the tick and completion callbacks stay.
    void ClearConditions() {
        DoneCondition = nullptr;
        SkipCondition = nullptr;
    }

private:
    bool isDone_ = false;
    bool isSkipped_ = false;
};

template <class T>
class StepHandle : public StepHandle<void> {
public:
    using Getter = std::function<T()>;

    // The default of T until completion.
    T Result{};
    // Read once, at completion.
    Getter ResultGetter;

    StepHandle() = default;
    // The result getter comes second; the other five are the plain step's, in its order.
    StepHandle(Condition doneCondition, Getter resultGetter, Action onTick, Condition skipCondition,
               Action onComplete, Action onCleanup)
        : StepHandle<void>(std::move(doneCondition), std::move(onTick), std::move(skipCondition),
                           std::move(onComplete), std::move(onCleanup)),
          ResultGetter(std::move(resultGetter)) {}

    // Stores the result first (the default of T without a getter), then the completion actions.
    void Complete() override {
        Result = ResultGetter ? ResultGetter() : T{};
        StepHandle<void>::Complete();
    }
};

}  // namespace orvane
