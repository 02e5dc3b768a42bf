/*
 * Steps coroutines by hand and checks on which tick each part of a routine runs. Small routines
 * write to a shared log as they go, so comparing the log after each Tick shows both order and
 * timing. The tests move from single yields and nested routines to stopping or restarting a
 * coroutine from inside its own step, then to the runner that ticks a whole set, and last to the
 * engine waiting on a manual coroutine. The log is passed by pointer and must outlive the routines
 * that use it.
 */
#include "foundation/core/coroutines/ManualCoroutine.h"
#include "foundation/core/coroutines/ManualCoroutineRunner.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {
namespace {

using Log = std::vector<std::string>;

// Logs "a", yields y, logs "b".
engine::Coroutine YieldOnce(Log* log, engine::YieldInstruction y) {
    // Calling the function logs nothing; the body first runs when the coroutine is stepped.
    log->push_back("a");
    co_yield std::move(y);
    log->push_back("b");
}

engine::Coroutine Child(Log* log) {
    log->push_back("c1");
    co_yield nullptr;
    log->push_back("c2");
}

engine::Coroutine Parent(Log* log) {
    log->push_back("p1");
    // Yielding a routine nests it: this one is set aside as a parent until the child has ended.
    co_yield Child(log);
    log->push_back("p2");
    co_yield nullptr;
    log->push_back("p3");
}

engine::Coroutine Ends(Log* log) {
    log->push_back("end");
    // Makes this function a coroutine although it never yields, so that it ends within its first
    // step.
    co_return;
}

// The tick (1-based, after the first step that runs at start) on which the routine resumes.
int ResumeTick(engine::YieldInstruction y, float dt, int maxTicks = 20) {
    Log log;
    ManualCoroutine coroutine(YieldOnce(&log, std::move(y)), true);
    EXPECT_EQ(log, Log{"a"});
    for (int tick = 1; tick <= maxTicks; ++tick) {
        coroutine.Tick(dt);
        if (log.size() == 2) {
            EXPECT_TRUE(coroutine.IsDone());
            return tick;
        }
    }
    // Not resumed within maxTicks; -1 matches no expected tick, so the case fails instead of
    // looping forever.
    return -1;
}

TEST(ManualCoroutineTest, EachYieldResumesOnItsTick) {
    struct Case {
        const char* name;
        engine::YieldInstruction yield;
        float dt;
        int tick;
    };
    // The type of the yielded value picks the wait: a float counts seconds, an int32_t counts
    // ticks. 0.5 s at 0.2 s per tick leaves 0.3, then 0.1, and is used up on tick 3. Zero waits,
    // an empty yield and an instruction it doesn't know all resume on tick 1.
    const std::vector<Case> cases = {
        {"none", std::monostate{}, 0.2f, 1},
        {"0.5 s at 0.2 s", 0.5f, 0.2f, 3},
        {"0.4 s at 0.2 s", 0.4f, 0.25f, 2},
        {"0 s", 0.0f, 0.2f, 1},
        {"3 frames", int32_t{3}, 0.0f, 3},
        {"1 frame", int32_t{1}, 0.0f, 1},
        {"0 frames", int32_t{0}, 0.0f, 1},
        {"WaitForSeconds 0.5 at 0.2", engine::WaitForSeconds(0.5f), 0.2f, 3},
        {"an unknown instruction", engine::WaitForEndOfFrame{}, 0.2f, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ResumeTick(c.yield, c.dt), c.tick) << c.name;
}

TEST(ManualCoroutineTest, WaitsDropTheOvershootAndCountTicks) {
    ManualCoroutine coroutine;
    EXPECT_TRUE(coroutine.IsDone()) << "no routine: done";
    coroutine.AddWaitSeconds(0.5f);
    EXPECT_FALSE(coroutine.ConsumeWaits(0.2f));
    EXPECT_FALSE(coroutine.ConsumeWaits(0.2f));
    EXPECT_TRUE(coroutine.ConsumeWaits(0.2f));
    EXPECT_EQ(coroutine.WaitSeconds(), 0.0f) << "the remaining 0.1 s is dropped";

    coroutine.AddWaitSeconds(0.1f);
    coroutine.AddWaitFrames(2);
    // Both waits run down in the same call: the 0.1 s is gone and two frames become one, but the
    // result is true only when neither is left.
    EXPECT_FALSE(coroutine.ConsumeWaits(0.2f)) << "seconds used up, one of two frames left";
    EXPECT_EQ(coroutine.WaitFrames(), 1);
    // Frames count calls, not time, so a step of zero seconds uses up the last one.
    EXPECT_TRUE(coroutine.ConsumeWaits(0.0f));
}

TEST(ManualCoroutineTest, NestedRoutineRunsInTheSameTickAndItsParentResumesAtItsEnd) {
    Log log;
    ManualCoroutine coroutine(Parent(&log), true);
    EXPECT_EQ(log, (Log{"p1", "c1"})) << "the nested routine's first step runs in the tick that yields it";
    // The suspended Parent is held here while Child is the routine being stepped.
    EXPECT_EQ(coroutine.ParentCount(), 1u);
    coroutine.Tick(0.1f);
    EXPECT_EQ(log, (Log{"p1", "c1", "c2", "p2"})) << "the parent continues in the tick the child ends";
    EXPECT_FALSE(coroutine.IsDone());
    // The yield after "p2" ended the last tick, so "p3" needs one of its own.
    coroutine.Tick(0.1f);
    EXPECT_EQ(log.back(), "p3");
    EXPECT_TRUE(coroutine.IsDone());
}

TEST(ManualCoroutineTest, StartWithoutRunNowWaitsForTheFirstTickAndStopClearsEverything) {
    Log log;
    ManualCoroutine coroutine;
    coroutine.Start(Parent(&log), false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(coroutine.IsDone());
    coroutine.Tick(0.0f);
    EXPECT_EQ(log, (Log{"p1", "c1"}));
    // Leaves a wait pending, so that Stop has a routine, a parent and a wait to clear.
    coroutine.AddWaitSeconds(1.0f);
    coroutine.Stop();
    EXPECT_TRUE(coroutine.IsDone());
    EXPECT_EQ(coroutine.ParentCount(), 0u);
    EXPECT_EQ(coroutine.WaitSeconds(), 0.0f);
    coroutine.Tick(0.1f);
    EXPECT_EQ(log.size(), 2u) << "a stopped coroutine runs nothing";

    coroutine.Start(engine::Coroutine(), true);
    EXPECT_TRUE(coroutine.IsDone()) << "an absent routine";
    EXPECT_THROW(coroutine.Reset(), std::logic_error);
}

TEST(ManualCoroutineTest, CancelKeepsTheRoutineButRunsNoMore) {
    Log log;
    ManualCoroutine coroutine(Parent(&log), true);
    coroutine.Cancel();
    coroutine.Tick(0.1f);
    EXPECT_EQ(log.size(), 2u);
    // Cancel only marked the coroutine done; the child and its waiting parent were kept, so
    // clearing the mark lets the next tick go on from "c1".
    coroutine.SetIsDone(false);
    coroutine.Tick(0.1f);
    EXPECT_EQ(log, (Log{"p1", "c1", "c2", "p2"})) << "undone, it continues where it was";
}

TEST(ManualCoroutineTest, RestartFromInsideAStepRunsTheNewRoutineFromTheNextTick) {
    Log log;
    auto coroutine = std::make_shared<ManualCoroutine>();
    // The lambdas take what they need as parameters, which are kept in the coroutine's own frame;
    // captures would stay in the lambda object and could be gone when the routine resumes.
    auto restarter = [](ManualCoroutine* self, Log* log) -> engine::Coroutine {
        log->push_back("old");
        self->Start(YieldOnce(log, std::monostate{}), false);
        co_return;
    };
    auto parent = [](engine::Coroutine child, Log* log) -> engine::Coroutine {
        co_yield std::move(child);
        log->push_back("parent resumed");
    };
    // The restarting routine is nested so that Start must also forget the parent waiting for it.
    // Otherwise the end of the old child would resume that parent in place of the new routine.
    coroutine->Start(parent(restarter(coroutine.get(), &log), &log), true);
    EXPECT_EQ(log, Log{"old"});
    EXPECT_FALSE(coroutine->IsDone()) << "the ended routine is not the one started: not done";
    EXPECT_FALSE(coroutine->RestartedDuringStep());
    EXPECT_FALSE(coroutine->InStep());
    EXPECT_EQ(coroutine->ParentCount(), 0u);
    coroutine->Tick(0.1f);
    EXPECT_EQ(log, (Log{"old", "a"}));
    coroutine->Tick(0.1f);
    EXPECT_EQ(log, (Log{"old", "a", "b"})) << "no parent resumes";
    EXPECT_TRUE(coroutine->IsDone());
}

TEST(ManualCoroutineTest, RestartWithRunNowFromInsideAStepKeepsTheNewRoutineRunning) {
    Log log;
    ManualCoroutine coroutine;
    auto restarter = [](ManualCoroutine* self, Log* log) -> engine::Coroutine {
        log->push_back("old");
        self->Start(YieldOnce(log, int32_t{2}), true);  // its first step runs inside this one
        co_return;
    };
    coroutine.Start(restarter(&coroutine, &log), true);
    // Start with run-now steps the new routine while the old one is still inside its step, so "a"
    // is logged before the old routine returns.
    EXPECT_EQ(log, (Log{"old", "a"}));
    EXPECT_FALSE(coroutine.IsDone()) << "the old routine's end does not finish the new one";
    EXPECT_EQ(coroutine.WaitFrames(), 2) << "the new routine's first yield is kept";
    EXPECT_FALSE(coroutine.InStep());
    // The wait of two frames falls to one on this tick and runs out on the next, which logs "b".
    coroutine.Tick(0.1f);
    coroutine.Tick(0.1f);
    EXPECT_EQ(log, (Log{"old", "a", "b"}));
    EXPECT_TRUE(coroutine.IsDone());
}

TEST(ManualCoroutineTest, StopFromInsideAStepLeavesItDone) {
    Log log;
    ManualCoroutine coroutine;
    auto stopper = [](ManualCoroutine* self, Log* log) -> engine::Coroutine {
        log->push_back("stop");
        // Called while this routine's own frame is executing. A coroutine may be destroyed only
        // while suspended, so the frame has to outlast this call and reach the yield below.
        self->Stop();
        co_yield 1.0f;
        log->push_back("never");
    };
    coroutine.Start(stopper(&coroutine, &log), true);
    EXPECT_TRUE(coroutine.IsDone());
    EXPECT_EQ(coroutine.WaitSeconds(), 0.0f) << "the yield after the stop is not read";
    coroutine.Tick(1.0f);
    EXPECT_EQ(log, Log{"stop"});
}

TEST(ManualCoroutineTest, RunnerStartsAtOnceAndDropsDoneCoroutinesAtTheNextTick) {
    Log log;
    ManualCoroutineRunner runner;
    EXPECT_EQ(runner.Start(engine::Coroutine()), nullptr);
    auto ended = runner.Start(Ends(&log));
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended->IsDone());
    EXPECT_EQ(runner.Count(), 1) << "kept until the next tick";
    auto waiting = runner.Start(YieldOnce(&log, int32_t{2}));
    // Drops the ended coroutine and takes the waiting one from two frames to one. The next tick
    // resumes it, and as it ends there, it is removed in that same pass.
    runner.Tick();
    EXPECT_EQ(runner.Count(), 1);
    runner.Tick();
    EXPECT_TRUE(waiting->IsDone());
    EXPECT_EQ(runner.Count(), 0);
    EXPECT_TRUE(runner.IsEmpty());
    EXPECT_EQ(log, (Log{"end", "a", "b"}));

    auto manual = std::make_shared<ManualCoroutine>();
    manual->AddWaitSeconds(1.0f);
    // Without a routine it counts as done, so the mark is cleared before it is added.
    manual->SetIsDone(false);
    runner.Add(manual);
    EXPECT_THROW(runner.Add(nullptr), std::invalid_argument);
    EXPECT_TRUE(runner.Remove(manual));
    // The result tells whether the coroutine was in the runner, so a second removal gives false.
    EXPECT_FALSE(runner.Remove(manual));
}

TEST(ManualCoroutineTest, RunnerFixedStepIsOneSixtiethAndAdditionsWaitForTheNextPass) {
    ManualCoroutineRunner runner;
    auto timed = std::make_shared<ManualCoroutine>();
    Log log;
    timed->Start(YieldOnce(&log, 1.0f), true);
    runner.Add(timed);
    auto adder = [](ManualCoroutineRunner* r, Log* log) -> engine::Coroutine {
        // Without this yield the routine below would be started during runner.Start; waiting one
        // tick moves it into a running pass, which is the case under test.
        co_yield nullptr;
        r->Start(YieldOnce(log, std::monostate{}));  // its first step runs now, its second at the next pass
        co_yield nullptr;
    };
    runner.Start(adder(&runner, &log));
    runner.Tick();
    EXPECT_EQ(timed->WaitSeconds(), 1.0f - 1.0f / 60.0f);
    EXPECT_EQ(ManualCoroutineRunner::FixedStep, 1.0f / 60.0f);
    EXPECT_EQ(log, (Log{"a", "a"}));
    // The timed coroutine, the adder and the one added during the pass.
    EXPECT_EQ(runner.Count(), 3);
    runner.Tick();
    EXPECT_EQ(log, (Log{"a", "a", "b"}));
    EXPECT_EQ(runner.Count(), 1) << "the adder and the added one are done and dropped";
}

class CoroutineHost : public engine::MonoBehaviour {};

TEST(ManualCoroutineTest, AnEngineCoroutineCanWaitForAManualOne) {
    auto host = engine::GameObject::Create("Host")->AddComponent<CoroutineHost>();
    Log log;
    // Not run now, so the log stays empty until the engine first asks whether the wait is over.
    auto manual = std::make_shared<ManualCoroutine>(YieldOnce(&log, int32_t{3}), false);
    auto waiter = [](std::shared_ptr<ManualCoroutine> m, Log* log) -> engine::Coroutine {
        // Held through its base type, which the engine yields on; the engine then polls it and
        // knows nothing of the routine inside.
        const std::shared_ptr<engine::CustomYieldInstruction> wait = m;
        co_yield wait;
        log->push_back("waited");
        co_yield 2.0f;  // the engine waits one frame on a boxed number
        log->push_back("next frame");
    };
    host->StartCoroutine(waiter(manual, &log));
    EXPECT_EQ(log, Log{"a"}) << "the engine's first check ticks it";
    // The first check already logged "a" and began a wait of three frames. The third step ends it,
    // logs "b", and lets the waiter continue in the same step.
    engine::Player::Step(3);
    EXPECT_EQ(log, (Log{"a", "b", "waited"}));
    engine::Player::Step();
    EXPECT_EQ(log.back(), "next frame");
}

}  // namespace
}  // namespace orvane
