/*
 * Drives event steps by hand and checks the state they report and the order in which their
 * callbacks ran. Callbacks of a StepHandle append words to a journal, so the order and the number
 * of runs show in one comparison. The tests call Tick to poll, OnAutoAdvance to run the tick
 * callback and Advance to ask for a skip. The TaskStep tests put a job behind the same step type
 * and end it through its completion source or by a skip that cancels its token. Two short tests
 * cover the shared empty step and the ease chosen for a mode.
 */
#include "foundation/scripting/EmptyEventStep.h"
#include "event/EventServiceDefaultsA.h"
#include "foundation/scripting/StepHandle.h"
#include "foundation/scripting/TaskStep.h"

#include "engine/Engine.h"
#include "task/TaskCompletionSource.h"
#include "task/Waits.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace {

// A step whose callbacks write to a journal; each is present only when asked for.
struct Journalled {
    std::vector<std::string> journal;
    bool done = false;
    // What the skip condition reports. It is read when the callback runs, so a case can still
    // change it after Make.
    bool skipAnswer = true;

    // The lambdas capture this, so the Journalled object must outlive the step. A callback not
    // asked for stays unset on the handle, which has its own meaning: without a DoneCondition the
    // next poll finishes the step.
    std::shared_ptr<StepHandle<>> Make(bool doneCondition, bool skip, bool complete, bool cleanup) {
        auto step = std::make_shared<StepHandle<>>();
        if (doneCondition)
            step->DoneCondition = [this] {
                journal.push_back("done?");
                return done;
            };
        step->OnTick = [this] { journal.push_back("tick"); };
        if (skip)
            step->SkipCondition = [this] {
                journal.push_back("skip");
                return skipAnswer;
            };
        if (complete) step->OnComplete = [this] { journal.push_back("complete"); };
        if (cleanup) step->OnCleanup = [this] { journal.push_back("cleanup"); };
        return step;
    }
};

using Journal = std::vector<std::string>;

struct Case {
    const char* name;
    std::function<void(Journalled&, StepHandle<>&)> act;
    // Also the expected IsDone, and the opposite of the expected IsBusy.
    bool finished;
    bool skipped;
    Journal journal;
};

TEST(StepHandle, CallbackSets) {
    const std::vector<Case> cases = {
        {"no callbacks: done at the first poll, nothing runs",
         [](Journalled& j, StepHandle<>& s) {
             // Assigning a fresh handle drops the journalling callbacks set by Make, so the case
             // writes the outcome to the journal itself.
             s = StepHandle<>();
             s.Tick();
             j.journal.push_back(s.IsFinished() ? "finished" : "running");
         },
         true, false, {"finished"}},
        {"a poll runs the condition until it holds, then completion once",
         [](Journalled& j, StepHandle<>& s) {
             // The first poll logs "done?" and leaves the step running, the second logs it again
             // and completes, and the third adds nothing because a finished step no longer asks
             // its condition.
             s.Tick();
             j.done = true;
             s.Tick();
             s.Tick();
         },
         true, false, {"done?", "done?", "complete", "cleanup"}},
        {"the auto-advance runs the tick callback only",
         [](Journalled&, StepHandle<>& s) { s.OnAutoAdvance(); }, false, false, {"tick"}},
        {"a skip answering false leaves the step running",
         [](Journalled& j, StepHandle<>& s) {
             j.skipAnswer = false;
             s.Advance();
         },
         false, false, {"skip"}},
        {"a skip answering true ends it through its completion",
         [](Journalled&, StepHandle<>& s) { s.Advance(); }, true, true, {"skip", "complete", "cleanup"}},
        {"a skip of a finished step completes it again",
         [](Journalled& j, StepHandle<>& s) {
             // Advance does not stop at a finished step: the skip condition is asked and both
             // completion actions run a second time, so such actions must tolerate being repeated.
             j.done = true;
             s.Tick();
             s.Advance();
         },
         true, true, {"done?", "complete", "cleanup", "skip", "complete", "cleanup"}},
        {"after ClearConditions a poll finishes and a skip reports false",
         [](Journalled&, StepHandle<>& s) {
             // With the skip condition gone, Advance neither marks the finished step as skipped
             // nor repeats the completion actions; the two journal entries come from the tick
             // alone.
             s.ClearConditions();
             s.Tick();
             s.Advance();
         },
         true, false, {"complete", "cleanup"}},
        {"skipped from outside: the next poll ends it without the condition",
         [](Journalled&, StepHandle<>& s) {
             // The done flag is still false here, so a poll that asked the condition would log
             // "done?" and keep the step running.
             s.SetSkipped(true);
             s.Tick();
         },
         true, true, {"complete", "cleanup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journalled j;
        auto step = j.Make(true, true, true, true);
        c.act(j, *step);
        EXPECT_EQ(step->IsFinished(), c.finished);
        EXPECT_EQ(step->IsDone(), c.finished);
        EXPECT_EQ(step->IsBusy(), !c.finished);
        EXPECT_EQ(step->IsSkipped(), c.skipped);
        EXPECT_EQ(j.journal, c.journal);
    }
}

TEST(StepHandle, EitherCompletionActionMayBeAbsent) {
    for (const auto& [complete, cleanup, expected] : std::vector<std::tuple<bool, bool, Journal>>{
             {true, false, {"complete"}}, {false, true, {"cleanup"}}, {false, false, {}}}) {
        Journalled j;
        auto step = j.Make(false, false, complete, cleanup);
        // No DoneCondition is set, so one tick finishes the step and the journal holds just the
        // completion actions that were given.
        step->Tick();
        EXPECT_TRUE(step->IsFinished());
        EXPECT_EQ(j.journal, expected);
    }
}

TEST(StepHandle, AResultStepStoresItsResultBeforeTheCompletionActions) {
    // The defaults are not zero, so a result reset to Choice{} can be told apart from a zeroed
    // one.
    struct Choice {
        int Index = -1;
        double Weight = 0.5;
    };
    int value = 7;
    std::vector<std::string> journal;
    // The completion lambda names step inside its own initialiser. That works because it captures
    // by reference and reads step only once Tick runs it. If the result were stored later, the
    // journal would say "complete -1".
    StepHandle<Choice> step(
        nullptr, [&] { return Choice{value, 2.0}; }, nullptr, nullptr,
        [&] { journal.push_back("complete " + std::to_string(step.Result.Index)); }, nullptr);
    EXPECT_EQ(step.Result.Index, -1);
    step.Tick();
    EXPECT_EQ(step.Result.Index, 7);
    EXPECT_EQ(journal, Journal{"complete 7"});

    StepHandle<Choice> noGetter([] { return true; }, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A preset result does not survive completion without a getter: {3, 1.0} gives way to a
    // default Choice, -1 and 0.5.
    noGetter.Result = Choice{3, 1.0};
    noGetter.Tick();
    EXPECT_EQ(noGetter.Result.Index, -1);
    EXPECT_EQ(noGetter.Result.Weight, 0.5);
}

TEST(StepHandle, ACallbackExceptionReachesTheCaller) {
    StepHandle<> step([]() -> bool { throw std::runtime_error("condition"); }, nullptr, nullptr, nullptr, nullptr);
    EXPECT_THROW(step.Tick(), std::runtime_error);
    // The throw leaves Tick before the step is marked finished, so a caller that catches it still
    // holds a running step.
    EXPECT_FALSE(step.IsFinished());
}

TEST(EmptyEventStep, IsOneSharedFinishedStepThatIgnoresEveryCall) {
    const auto& step = EmptyEventStep::Instance();
    EXPECT_EQ(step.get(), EmptyEventStep::Instance().get());
    step->Tick();
    step->OnAutoAdvance();
    step->Advance();
    step->Complete();
    // Every holder gets the same instance, so Dispose has to leave its state as it was; the checks
    // that follow would show a change.
    step->Dispose();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(step->IsSkipped());
    EXPECT_FALSE(step->IsBusy());
}

TEST(EventServiceDefaultsA, EaseForMode) {
    EXPECT_EQ(EventServiceDefaultsA::EaseForMode(0), tween::Ease::Linear);
    EXPECT_EQ(EventServiceDefaultsA::EaseForMode(1), tween::Ease::InOutCubic);
    EXPECT_EQ(EventServiceDefaultsA::EaseForMode(2), tween::Ease::Linear);
    // Pins the number behind InOutCubic as well, so reordering the enum in a way that moves it
    // fails here.
    EXPECT_EQ(static_cast<int>(EventServiceDefaultsA::EaseForMode(1)), 10);
}

// A task step over a job that ends as its source says, or waits for its token.
struct JobFixture {
    task::TaskCompletionSource<void> source;
    task::CancellationToken token;
    int cleanups = 0;

    std::shared_ptr<StepHandle<>> Start(TaskStep::SkipRule skip = TaskStep::CancelAndEnd) {
        return TaskStep::Start(
            [this](task::CancellationToken t) {
                // Keeps the token handed to the job, so a test can see whether the step cancelled
                // it.
                token = t;
                return source.Task();
            },
            std::move(skip), [this] { ++cleanups; });
    }
};

TEST(TaskStep, IsDoneOnceItsTaskIsNoLongerPending) {
    // A failed or cancelled task ends the step just as a successful one does, and the job's
    // exception does not come out of Tick, unlike one thrown by a done condition.
    const std::array<std::function<void(task::TaskCompletionSource<void>&)>, 3> endings = {
        [](auto& s) { s.TrySetResult(); },
        [](auto& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("job"))); },
        [](auto& s) { s.TrySetCanceled(); },
    };
    for (size_t i = 0; i < endings.size(); ++i) {
        SCOPED_TRACE(i);
        JobFixture f;
        auto step = f.Start();
        step->Tick();
        EXPECT_FALSE(step->IsFinished());
        endings[i](f.source);
        step->Tick();
        EXPECT_TRUE(step->IsFinished());
        EXPECT_FALSE(step->IsSkipped());
        EXPECT_EQ(f.cleanups, 1);
        EXPECT_FALSE(f.token.IsCancellationRequested());
    }
}

TEST(TaskStep, ASkipCancelsTheJobAndEndsTheStep) {
    JobFixture f;
    auto step = f.Start();
    // No tick is needed: Advance cancels the token, ends the step and runs the cleanup in one
    // call, although the source still has no result.
    step->Advance();
    EXPECT_TRUE(f.token.IsCancellationRequested());
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(step->IsSkipped());
    EXPECT_EQ(f.cleanups, 1);
}

TEST(TaskStep, AJobThatWaitsForItsTokenEndsWhenSkippedOnTheVirtualClock) {
    auto step = TaskStep::Start([](task::CancellationToken token) { return task::Delay(10000, false, task::PlayerLoopTiming::Update, token); });
    engine::Player::Step(3);
    step->Tick();
    // The delay is not over after Step(3), so the end seen below can only come from the skip.
    EXPECT_FALSE(step->IsFinished());
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
}

TEST(TaskStep, WithoutASkipRuleTheStepCannotBeSkipped) {
    JobFixture f;
    // The explicit null replaces the default CancelAndEnd rule, and Advance then changes neither
    // the step nor the token.
    auto step = f.Start(nullptr);
    step->Advance();
    EXPECT_FALSE(step->IsFinished());
    EXPECT_FALSE(f.token.IsCancellationRequested());
}

}  // namespace
}  // namespace orvane
