/*
 * Checks how pauses, timed freezes, frame callbacks and world speed work together in the
 * controller that GlobalGameState holds. A plain pause and a hit stop hold the world
 * independently, and it runs again only when neither holds it. A hit stop uses two manager timers
 * in sequence, a delay of 1/60 s and then the freeze, and both keep running while the world is
 * paused. Its length is thus counted in sixtieths of a second and rounded up to the frames of the
 * current rate.
 */
#include "foundation/core/GlobalGameState.h"
#include "presentation/GameTimer.h"
#include "presentation/TimerManager.h"
#include "presentation/WorldPauseController.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

using engine::Player;

std::shared_ptr<WorldPauseController> Controller() {
    // Called for its effect, with the result dropped; it has to come before WorldPause(), whose
    // shared pointer the tests keep.
    GlobalGameState::GetWorldPause();
    return GlobalGameState::WorldPause();
}

// Records, per frame, whether game code in Update saw the world running.
class RunningProbe : public engine::MonoBehaviour {
public:
    std::string frames;
    void Update() override { frames += GlobalGameState::WorldPause()->IsRunning() ? 'R' : 'P'; }
};

TEST(WorldPauseControllerTest, PauseKeepsNoCountAndResumeWhileRunningDoesNothing) {
    auto world = Controller();
    auto timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(10.0f);
    // Pausing is a state and not a count, so the single Resume below undoes both calls. It acts on
    // the manager's timers as well as on the world.
    world->Pause();
    world->Pause();
    EXPECT_TRUE(timer->IsPaused());
    world->Resume();
    EXPECT_TRUE(world->IsRunning());
    EXPECT_FALSE(timer->IsPaused());

    timer->Pause();  // paused by its owner
    world->Resume();
    EXPECT_TRUE(timer->IsPaused()) << "a resume while running resumes no timer";
}

TEST(WorldPauseControllerTest, HitStopFreezesWholeFramesAfterOneFrame) {
    for (double fps : {60.0, 144.0}) {
        Player::SetFrameRate(fps);
        auto world = Controller();
        auto probe = engine::GameObject::Create("Probe")->AddComponent<RunningProbe>();
        // This step comes before the hit stop and adds the leading R, so character n of the string
        // belongs to frame n. At 60 fps frames 1 to 3 are frozen and the callback comes in frame
        // 4; at 144 fps frames 3 to 10 are frozen and it comes in frame 11.
        Player::Step();
        int doneAt = -1;
        int frame = 0;
        world->HitStop(3, [&] {
            EXPECT_TRUE(world->IsRunning()) << "the callback runs after the resume";
            doneAt = frame;
        });
        for (frame = 1; frame <= 14; ++frame) Player::Step();
        if (fps == 60.0) {
            // 1/60 s running, then 3 frames of 1/60 s paused.
            EXPECT_EQ(probe->frames, "RPPPRRRRRRRRRRR");
            EXPECT_EQ(doneAt, 4);
        } else {
            // 1/60 s is 2.4 frames at 144 fps: paused from the third; 3/60 s is 7.2 frames: 8 paused.
            EXPECT_EQ(probe->frames, "RRRPPPPPPPPRRRR");
            EXPECT_EQ(doneAt, 11);
        }
        EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty()) << "both stop timers are released";
        engine::Object::DestroyImmediate(probe->gameObject());
    }
}

TEST(WorldPauseControllerTest, HitStopOfNoFramesDoesNothing) {
    auto world = Controller();
    bool called = false;
    // Zero and negative counts must create no timer at all, which is checked before any frame
    // runs; the ten steps then show that no callback arrives late.
    world->HitStop(0, [&] { called = true; });
    world->HitStop(-2, [&] { called = true; });
    EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty());
    Player::Step(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(world->IsRunning());
}

TEST(WorldPauseControllerTest, OverlappingHitStopsHoldTheWorldUntilTheLastEnds) {
    auto world = Controller();
    std::vector<std::pair<char, int>> done;
    int frame = 0;
    world->HitStop(3, [&] { done.emplace_back('a', frame); });
    ++frame;
    Player::Step();  // frame 1: the first freeze begins
    world->HitStop(5, [&] { done.emplace_back('b', frame); });
    // Recording begins with frame 2, so the five P stand for frames 2 to 6. Were the world
    // released when the first freeze ends in frame 4, the third character would be R.
    std::string seen;
    for (frame = 2; frame <= 10; ++frame) {
        Player::Step();
        seen += world->IsRunning() ? 'R' : 'P';
    }
    // a holds frames 1 to 3 and ends in frame 4; b's delay runs while frozen, it holds from
    // frame 2 and ends in frame 7: the world stays frozen until then.
    EXPECT_EQ(done, (std::vector<std::pair<char, int>>{{'a', 4}, {'b', 7}}));
    EXPECT_EQ(seen, "PPPPPRRRR");
}

TEST(WorldPauseControllerTest, HitStopNeverResumesAWorldAMenuPaused) {
    auto world = Controller();
    world->Pause();
    bool called = false;
    world->HitStop(2, [&] { called = true; });
    // One frame of delay and two of freeze end in frame 3, well within these five, so the callback
    // runs although the world was paused from the start.
    Player::Step(5);
    EXPECT_TRUE(called);
    EXPECT_FALSE(world->IsRunning()) << "the menu's pause still holds";
    world->Resume();
    EXPECT_TRUE(world->IsRunning());

    // A menu that pauses during a hit stop keeps the world paused after it; its resume during
    // the freeze does not cut the freeze short.
    world->HitStop(3, nullptr);
    // Two steps land in the middle of the freeze, which covers frames 1 to 3. The menu's pause
    // therefore overlaps it and has to outlast its end in frame 4.
    Player::Step(2);
    world->Pause();
    Player::Step(5);
    EXPECT_FALSE(world->IsRunning());
    world->Resume();
    EXPECT_TRUE(world->IsRunning());
    world->HitStop(3, nullptr);
    Player::Step(2);
    EXPECT_FALSE(world->IsRunning());
    // Here the menu both pauses and resumes inside the freeze; its resume gives up only its own
    // hold.
    world->Pause();
    world->Resume();
    EXPECT_FALSE(world->IsRunning()) << "the hit stop still holds";
    Player::Step(3);
    EXPECT_TRUE(world->IsRunning());
}

TEST(WorldPauseControllerTest, FrameCallbacksRunWhileTheWorldRuns) {
    auto world = Controller();
    std::string log;
    // Declared before it is assigned because the lambda captures it by reference to find its own
    // entry in the list. It also keeps the function alive while the entry is erased in the middle
    // of the call.
    WorldPauseController::FrameCallback first;
    first = std::make_shared<const std::function<void()>>([&] {
        log += 'a';
        std::erase(world->FrameCallbacks, first);
    });
    auto second = std::make_shared<const std::function<void()>>([&] { log += 'b'; });
    world->FrameCallbacks = {first, second};
    // The first callback erases index 0, the second slides into that place, and the walk goes on
    // at index 1, which is already past the end.
    Player::Step();
    EXPECT_EQ(log, "a") << "the callback after a removed one moves to its index and waits a frame";
    Player::Step();
    EXPECT_EQ(log, "ab");
    world->Pause();
    Player::Step();
    EXPECT_EQ(log, "ab");
}

TEST(WorldPauseControllerTest, WorldSpeedScalesTheTimersPresent) {
    auto world = Controller();
    auto timers = GlobalGameState::Timers();
    auto early = timers->CreateTimer();
    // A new speed replaces the old one instead of multiplying it: 0.1 followed by 0.05 gives 0.05,
    // not 0.005.
    world->SetWorldSpeed(0.1f);
    world->SetWorldSpeed(0.05f);
    auto late = timers->CreateTimer();
    EXPECT_FLOAT_EQ(world->Speed(), 0.05f);
    EXPECT_FLOAT_EQ(early->TimeScale(), 0.05f);
    EXPECT_FLOAT_EQ(late->TimeScale(), 1.0f) << "a timer created later starts at 1";
    world->ResetSpeed();
    EXPECT_FLOAT_EQ(world->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(early->TimeScale(), 1.0f);
}

}  // namespace
}  // namespace orvane
