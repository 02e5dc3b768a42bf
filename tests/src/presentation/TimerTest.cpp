/*
 * Steps the engine frame by frame to check when timers complete, call their interval or stand
 * still, and then checks the limits of a wallet's balance. Timers come from the manager in
 * GlobalGameState, which lists them until they complete or are released and can pause or scale
 * them together. A timer's clock grows by the frame time multiplied by its own scale, and the
 * engine's time scale applies as well. Tests that set no frame rate count on 60 frames a second,
 * where 6 steps make 0.1 s.
 */
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "presentation/records/Wallet.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane {
namespace {

using engine::Player;

// Frames stepped until the timer reports completion (or limit).
int FramesUntilCompleted(const std::shared_ptr<GameTimer>& timer, int limit = 100000) {
    bool done = false;
    timer->Completed.Add([&](GameTimer&, const std::any&) { done = true; });
    int frames = 0;
    // The limit ends the wait for a timer that does not complete. The result then equals the
    // limit, which the zero duration test uses as its proof.
    while (!done && frames < limit) {
        Player::Step();
        ++frames;
    }
    return frames;
}

TEST(TimerTest, CompletesInTheFrameItsDurationIsReached) {
    struct Case {
        double fps;
        float duration;
        float scale;
        // Duration / scale x fps, rounded up to a whole frame: 2 / 0.5 x 60 = 240, and 0.05 x 144
        // = 7.2, so 8.
        int frames;
    };
    // A countdown started between frames first counts the next frame.
    const Case cases[] = {
        {60, 2.0f, 0.5f, 240}, {60, 1.0f, 1.0f, 60},   {60, 0.05f, 1.0f, 3},
        {144, 2.0f, 0.5f, 576}, {144, 1.0f, 1.0f, 144}, {144, 0.05f, 1.0f, 8},
    };
    auto timers = GlobalGameState::Timers();
    for (const auto& c : cases) {
        Player::SetFrameRate(c.fps);
        auto timer = timers->CreateTimer();
        timer->SetTimeScale(c.scale);
        timer->Start(c.duration);
        EXPECT_EQ(FramesUntilCompleted(timer), c.frames) << c.fps << " fps, " << c.duration << " s x " << c.scale;
        // The local shared pointer keeps the timer readable after the manager has let go of it.
        EXPECT_TRUE(timer->IsFinished());
        EXPECT_TRUE(timers->Timers().empty()) << "completion releases the timer in the same frame";
    }
}

TEST(TimerTest, PauseScaleAndEngineTimeScaleFreezeTimers) {
    auto timers = GlobalGameState::Timers();
    auto a = timers->CreateTimer();
    auto b = timers->CreateTimer();
    a->Start(10.0f);
    b->Start(10.0f);
    Player::Step(6);
    // Three ways to freeze are tried in turn: the manager's pause, the timers' own scale and the
    // engine's scale. Each is undone before the next, so each one alone has to hold the clock at
    // 0.1 s.
    timers->PauseAll();
    Player::Step(30);
    EXPECT_FLOAT_EQ(a->Now(), 0.1f);
    EXPECT_FLOAT_EQ(b->Elapsed(), 0.1f);
    timers->ResumeAll();
    timers->SetTimeScaleAll(0.0f);
    Player::Step(30);
    EXPECT_FLOAT_EQ(a->Now(), 0.1f);
    timers->SetTimeScaleAll(1.0f);
    engine::Time::set_timeScale(0.0f);
    Player::Step(30);
    EXPECT_FLOAT_EQ(b->Now(), 0.1f);
    engine::Time::set_timeScale(1.0f);
    Player::Step(6);
    EXPECT_FLOAT_EQ(a->Elapsed(), 0.2f);
}

TEST(TimerTest, ZeroDurationNeverCompletesNorCallsItsInterval) {
    auto timer = GlobalGameState::Timers()->CreateTimer();
    int calls = 0;
    timer->StartWithInterval(0.0f, 0.1f, [&] { ++calls; });
    EXPECT_EQ(FramesUntilCompleted(timer, 600), 600);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(timer->IsFinished());
}

TEST(TimerTest, IntervalCallbacksRunWhereElapsedReachesEachMark) {
    auto timer = GlobalGameState::Timers()->CreateTimer();
    std::vector<std::pair<int, bool>> calls;  // frame, completed already
    bool completed = false;
    int frame = 0;
    // The pair stores whether completion had already been reported. The last mark, 2.0 s, falls in
    // the completing frame 120, and its false shows that the interval runs before the Completed
    // handlers.
    timer->StartWithInterval(2.0f, 0.5f, [&] { calls.emplace_back(frame, completed); });
    timer->Completed.Add([&](GameTimer&, const std::any&) { completed = true; });
    while (!completed) {
        ++frame;
        Player::Step();
    }
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{30, false}, {60, false}, {90, false}, {120, false}}));
    EXPECT_EQ(frame, 120);
}

TEST(TimerTest, LongFrameCallsTheIntervalOnceAndTheMarkLags) {
    // The engine caps the time of a single frame; the cap is raised so that the 1.2 s step reaches
    // the timer whole.
    engine::Time::set_maximumDeltaTime(2.0f);
    Player::SetFrameStep(1.2);
    auto timer = GlobalGameState::Timers()->CreateTimer();
    int calls = 0;
    timer->StartWithInterval(100.0f, 0.5f, [&] { ++calls; });
    Player::Step();
    EXPECT_EQ(calls, 1) << "one call although two marks were passed";
    // A call moves the mark on by one interval only, so after 1.2 s it stands at 1.0. The next
    // short frame calls again and moves it to 1.5, which the remaining frames, ending at 1.24 s,
    // do not reach.
    Player::SetFrameStep(0.01);
    Player::Step(3);
    EXPECT_EQ(calls, 2) << "the lagging mark 1.0 is caught up in the next frame";
    Player::Step();
    EXPECT_EQ(calls, 2);
}

TEST(TimerTest, RestartBeginsTheFullDurationFromTheRunningClock) {
    auto timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(1.0f);
    Player::Step(45);
    timer->Restart(1.0f);
    // 45 frames are 0.75 s. The clock is not set back, so completion is due at 1.75 s, a full 60
    // frames later instead of the 15 that were left.
    EXPECT_FLOAT_EQ(timer->StartTime(), 0.75f);
    EXPECT_EQ(FramesUntilCompleted(timer), 60);
}

TEST(TimerTest, DisposingATimerThatNeverStartedIsHarmless) {
    auto timers = GlobalGameState::Timers();
    auto timer = timers->CreateTimer();
    timers->ReleaseTimer(*timer);
    timer->Dispose();
    EXPECT_TRUE(timers->Timers().empty());
    Player::Step();
    GameTimer unowned;
    EXPECT_THROW(unowned.Start(1.0f), std::logic_error) << "a running timer needs a shared owner";
}

TEST(TimerTest, ManagerDisposeClearsTheHubSlot) {
    auto timers = GlobalGameState::Timers();
    auto timer = timers->CreateTimer();
    timer->Start(0.05f);
    timers->Dispose();
    EXPECT_EQ(GlobalGameState::Timers(), nullptr);
    Player::Step(3);
    EXPECT_TRUE(timer->IsFinished()) << "a timer without a manager still completes and disposes itself";
}

TEST(WalletTest, BalanceStaysWithinRange) {
    Wallet wallet(5);
    // 5 + 999999 would be 1000004 and is held at 999999; further down, 5 - 10 is held at 0.
    wallet.Add(999999);
    EXPECT_EQ(wallet.Balance(), 999999);
    wallet = Wallet(5);
    wallet.Add(-10);
    EXPECT_EQ(wallet.Balance(), 0);
    wallet = Wallet(5);
    // Spending more than the balance is refused as a whole and leaves 5, whereas adding a negative
    // amount lowers it as far as 0. Spending exactly the balance is allowed.
    wallet.Spend(6);
    EXPECT_EQ(wallet.Balance(), 5);
    wallet.Spend(5);
    EXPECT_EQ(wallet.Balance(), 0);
    wallet.Add(7);
    wallet.Clear();
    EXPECT_EQ(wallet.Balance(), 0);
}

}  // namespace
}  // namespace orvane
