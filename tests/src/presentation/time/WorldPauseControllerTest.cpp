/*
 * Checks the world pause against a running scene: plain pauses, hit stops measured in frames,
 * per-frame callbacks and the world speed, with their effect on timers, characters, pooled effects
 * and physics. The tests fetch the controller through Controller(), advance time with Player::Step
 * and compare what they read back. Where characters and an effect matter, a PauseScene is built
 * first and its state is compared as one short string. The hit stop tests share one timeline: a
 * stop of n frames waits 1/60 s, freezes for n/60 s, then resumes and calls back.
 */
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "motor/RigidMoverBody.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/EffectPrefabTable.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "src/foundation/CharacterFixture.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "rx/ObservableSources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane {
namespace {

using engine::Player;

// GetWorldPause is called for its effect and its result is dropped. The pointer handed out is what
// WorldPause returns afterwards, the same accessor that RunningProbe reads in its Update.
std::shared_ptr<WorldPauseController> Controller() {
    GlobalGameState::GetWorldPause();
    return GlobalGameState::WorldPause();
}

// Records, per frame, whether game code in Update saw the world running.
class RunningProbe : public engine::MonoBehaviour {
public:
    // One letter per Update, so a position in the string is a frame number, with the probe's first
    // Update at index 0.
    std::string frames;
    // The pointer is used without a null test, so Controller() has to run before the first step of
    // a probe.
    void Update() override { frames += GlobalGameState::WorldPause()->IsRunning() ? 'R' : 'P'; }
};

TEST(WorldPauseControllerTest, PauseKeepsNoCountAndResumeWhileRunningDoesNothing) {
    auto world = Controller();
    auto timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(10.0f);
    // Two pauses are answered by a single resume. If pauses were counted, the world would still be
    // paused after it and the timer with it.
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
    // The same stop is run at two frame rates because its length is a time in units of 1/60 s,
    // rounded up to whole frames of the current rate.
    for (double fps : {60.0, 144.0}) {
        Player::SetFrameRate(fps);
        auto world = Controller();
        auto probe = engine::GameObject::Create("Probe")->AddComponent<RunningProbe>();
        // This warm-up step gives the leading R in both expected strings. The 14 steps of the loop
        // below bring them to 15 letters.
        Player::Step();
        int doneAt = -1;
        int frame = 0;
        // The callback captures locals by reference, which holds because the stop ends inside the
        // loop below, while they are still in scope.
        world->HitStop(3, [&] {
            EXPECT_TRUE(world->IsRunning()) << "the callback runs after the resume";
            doneAt = frame;
        });
        // The loop counts in the outer variable, not one of its own, so that the callback can read
        // the number of the frame that is being stepped.
        for (frame = 1; frame <= 14; ++frame) Player::Step();
        if (fps == 60.0) {
            // 1/60 s running, then 3 frames of 1/60 s paused.
            EXPECT_EQ(probe->frames, "RPPPRRRRRRRRRRR");
            // The pause covers frames 1 to 3, so the resume and the callback fall in frame 4.
            EXPECT_EQ(doneAt, 4);
        } else {
            // 1/60 s is 2.4 frames at 144 fps: paused from the third; 3/60 s is 7.2 frames: 8 paused.
            EXPECT_EQ(probe->frames, "RRRPPPPPPPPRRRR");
            // Frames 3 to 10 are the 8 paused ones, which puts the callback in frame 11.
            EXPECT_EQ(doneAt, 11);
        }
        EXPECT_TRUE(GlobalGameState::Timers()->Timers().empty()) << "both stop timers are released";
        // Otherwise the probe of the first rate would go on recording during the second pass.
        engine::Object::DestroyImmediate(probe->gameObject());
    }
}

TEST(WorldPauseControllerTest, HitStopOfNoFramesDoesNothing) {
    auto world = Controller();
    bool called = false;
    // Zero and negative counts are both refused: no stop begins and the callback is dropped, not
    // called early.
    world->HitStop(0, [&] { called = true; });
    world->HitStop(-2, [&] { called = true; });
    // Checked before any step, so it shows that no timer was made, not that one was made and has
    // already expired.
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
    // Raised before the step so that a callback running inside the step reads the number of that
    // frame, as the loop below does too.
    ++frame;
    Player::Step();  // frame 1: the first freeze begins
    world->HitStop(5, [&] { done.emplace_back('b', frame); });
    std::string seen;
    for (frame = 2; frame <= 10; ++frame) {
        Player::Step();
        // Read after the step, not during it. The nine letters stand for frames 2 to 10, so the
        // five P are frames 2 to 6 and the first R is frame 7.
        seen += world->IsRunning() ? 'R' : 'P';
    }
    // a holds frames 1 to 3 and ends in frame 4; b's delay runs while frozen, it holds from
    // frame 2 and ends in frame 7: the world stays frozen until then.
    EXPECT_EQ(done, (std::vector<std::pair<char, int>>{{'a', 4}, {'b', 7}}));
    EXPECT_EQ(seen, "PPPPPRRRR");
}

// A menu's pause and a hit stop hold the world independently of each other: ending one leaves the
// other in force, and the world runs again when neither is left.
TEST(WorldPauseControllerTest, HitStopNeverResumesAWorldAMenuPaused) {
    auto world = Controller();
    world->Pause();
    bool called = false;
    world->HitStop(2, [&] { called = true; });
    // Five steps outlast the stop, whose delay ends in frame 1 and whose two frozen frames are 1
    // and 2. The callback in frame 3 shows that the stop's timers advance although the world is
    // paused.
    Player::Step(5);
    EXPECT_TRUE(called);
    EXPECT_FALSE(world->IsRunning()) << "the menu's pause still holds";
    world->Resume();
    EXPECT_TRUE(world->IsRunning());

    // A menu that pauses during a hit stop keeps the world paused after it; its resume during
    // the freeze does not cut the freeze short.
    world->HitStop(3, nullptr);
    Player::Step(2);
    // The stop froze frames 1 to 3, so this pause falls inside it. The five steps that follow go
    // past its end in frame 4.
    world->Pause();
    Player::Step(5);
    EXPECT_FALSE(world->IsRunning());
    world->Resume();
    EXPECT_TRUE(world->IsRunning());
    // A stop may be given no callback; the freeze and the resume take place just the same.
    world->HitStop(3, nullptr);
    Player::Step(2);
    EXPECT_FALSE(world->IsRunning());
    world->Pause();
    world->Resume();
    EXPECT_FALSE(world->IsRunning()) << "the hit stop still holds";
    // With the two steps before, this makes five, one more than the four that the stop needs to
    // end.
    Player::Step(3);
    EXPECT_TRUE(world->IsRunning());
}

TEST(WorldPauseControllerTest, FrameCallbacksRunWhileTheWorldRuns) {
    auto world = Controller();
    std::string log;
    // Declared before the function it will hold, because the lambda has to name its own pointer.
    // It is captured by reference and so sees the value assigned below; a copy would have been
    // taken while still empty.
    WorldPauseController::FrameCallback first;
    first = std::make_shared<const std::function<void()>>([&] {
        log += 'a';
        // The entry is found by comparing pointers, not functions. The local pointer still owns
        // the function after the erase, so the lambda is not destroyed while it runs.
        std::erase(world->FrameCallbacks, first);
    });
    auto second = std::make_shared<const std::function<void()>>([&] { log += 'b'; });
    world->FrameCallbacks = {first, second};
    Player::Step();
    EXPECT_EQ(log, "a") << "the callback after a removed one moves to its index and waits a frame";
    Player::Step();
    EXPECT_EQ(log, "ab");
    // A step in a running world would add another b, so an unchanged log shows that the callbacks
    // are skipped during a pause.
    world->Pause();
    Player::Step();
    EXPECT_EQ(log, "ab");
}

TEST(WorldPauseControllerTest, WorldSpeedScalesTheTimersPresent) {
    auto world = Controller();
    auto timers = GlobalGameState::Timers();
    auto early = timers->CreateTimer();
    world->SetWorldSpeed(0.1f);
    // A speed replaces the one before and is not multiplied with it: 0.1 followed by 0.05 gives
    // 0.05, not 0.005.
    world->SetWorldSpeed(0.05f);
    auto late = timers->CreateTimer();
    EXPECT_FLOAT_EQ(world->Speed(), 0.05f);
    EXPECT_FLOAT_EQ(early->TimeScale(), 0.05f);
    EXPECT_FLOAT_EQ(late->TimeScale(), 1.0f) << "a timer created later starts at 1";
    world->ResetSpeed();
    EXPECT_FLOAT_EQ(world->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(early->TimeScale(), 1.0f);
}

// Two characters registered in the scene's registry, and the effect pool with one playing effect.
struct PauseScene {
    engine::Ref<SceneObjectDirectory> directory;
    chartest::CharacterRig a{"A", engine::Vector3(0, 0, 0)};
    chartest::CharacterRig b{"B", engine::Vector3(4, 0, 0)};
    std::shared_ptr<engine::GameObject> effectPrefab = engine::GameObject::CreateAsset("Spark");
    engine::Ref<EffectPool> pool;
    engine::Ref<PooledEffect> effect;

    // The two rigs are built by their member initializers, so both characters exist when this body
    // registers them. The order below matters as well: the prefab gets its particle system, the
    // table gets its entry, the pool loads the table, and then the effect is spawned under the
    // same key.
    PauseScene() {
        directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        directory->Registry->RegisterCharacter(a.character, "a");
        directory->Registry->RegisterCharacter(b.character, "b");
        auto system = effectPrefab->AddComponent<engine::ParticleSystem>();
        system->main().set_duration(1.0f);
        // A looping system does not end after its one second, so a stopped effect points to the
        // pause and not to a clip that ran out.
        system->main().set_loop(true);
        auto table = engine::Object::New<EffectPrefabTable>();
        // The table refers to the prefab through its raw pointer, while the effectPrefab member
        // holds the shared pointer for the lifetime of the scene.
        table->Effects["Spark"] = engine::Ref<engine::GameObject>(effectPrefab.get());
        pool = EffectPool::Instance();
        pool->LoadFrom(*table);
        effect = pool->SpawnDefault("Spark", engine::Vector3::zero(), engine::Vector3::zero(), {}, false);
    }

    // Per character '+' when its animator runs and its body moves freely, '-' when both are
    // stopped ('?' otherwise); then the effect.
    std::string Running() const {
        std::string out;
        for (const chartest::CharacterRig* rig : {&a, &b}) {
            const bool animating = rig->animator->enabled();
            // A frozen mover or a kinematic rigidbody is enough on its own to make the body not
            // free.
            const bool free = !rig->root->GetComponent<RigidMoverBody>()->IsFrozen() &&
                              !rig->root->GetComponent<engine::Rigidbody>()->isKinematic();
            out += animating && free ? '+' : (!animating && !free ? '-' : '?');
        }
        out += effect->IsPlaying() ? " fx+" : " fx-";
        return out;
    }
    // Animator speed and motor time scale of each character, then the effect's simulation speed, in hundredths.
    std::string Speeds() const {
        // The added half rounds to the nearest whole number. A product such as 9.9999 would
        // otherwise be cut to 9 by the cast.
        auto hundredths = [](float v) { return std::to_string(static_cast<int>(v * 100.0f + 0.5f)); };
        std::string out;
        for (const chartest::CharacterRig* rig : {&a, &b})
            out += hundredths(rig->animator->speed()) + "/" +
                   hundredths(rig->root->GetComponent<RigidMoverBody>()->TimeScale()) + " ";
        // The first child system stands for the whole effect, and front() needs the list to hold
        // at least one.
        return out + "fx" + hundredths(effect->ChildSystems().front()->main().simulationSpeed());
    }
};

TEST(WorldPauseControllerTest, PauseAndResumeStopTheRegisteredCharactersAndThePooledEffects) {
    PauseScene scene;
    auto world = Controller();
    auto moving = scene.a.root->GetComponent<engine::Rigidbody>();
    // The velocity lies along x so that gravity, which acts along y, does not disturb the
    // comparison after the thaw.
    moving->set_velocity(engine::Vector3(2, 0, 0));
    ASSERT_EQ(scene.Running(), "++ fx+");
    world->Pause();
    EXPECT_EQ(scene.Running(), "-- fx-");
    world->Resume();
    EXPECT_EQ(scene.Running(), "++ fx+");
    Player::Step();
    EXPECT_NEAR(moving->velocity().x, 2.0f, 1e-3f) << "the thawed body gets its velocity back";

    world->HitStop(2, nullptr);
    // A stop of two frames freezes frames 1 and 2 and ends in frame 3, so two steps land inside it
    // and two more land past it.
    Player::Step(2);
    EXPECT_EQ(scene.Running(), "-- fx-") << "a hit stop stops them too";
    Player::Step(2);
    EXPECT_EQ(scene.Running(), "++ fx+");

    // A character destroyed meanwhile stays registered and is passed over.
    engine::Object::DestroyImmediate(scene.b.root.get());
    // From here on the test reads character a directly, because Running() and Speeds() would also
    // go through the destroyed rig b.
    world->Pause();
    world->SetWorldSpeed(0.5f);
    EXPECT_FALSE(scene.a.animator->enabled());
    EXPECT_FLOAT_EQ(scene.a.animator->speed(), 0.5f);
    world->ResetSpeed();
    world->Resume();
    EXPECT_TRUE(scene.a.animator->enabled());
}

TEST(WorldPauseControllerTest, WorldSpeedSetsAnimatorsMotorsAndPlayingEffects) {
    PauseScene scene;
    auto world = Controller();
    world->SetWorldSpeed(0.1f);
    EXPECT_EQ(scene.Speeds(), "10/10 10/10 fx10");
    world->Pause();
    // The change arrives during the pause, so the effect keeps its earlier 0.1 while the
    // characters go to 0.05.
    world->SetWorldSpeed(0.05f);
    EXPECT_EQ(scene.Speeds(), "5/5 5/5 fx10") << "applied at once to the paused characters; a paused effect is not playing";
    // The resume comes before the reset so that the effect is playing again when the new speed is
    // handed out.
    world->Resume();
    world->ResetSpeed();
    EXPECT_EQ(scene.Speeds(), "100/100 100/100 fx100");
}

// No PauseScene is built here, so the calls have to cope with having no characters or effects to
// reach and still change the timers.
TEST(WorldPauseControllerTest, WithoutARegistryOrPoolOnlyTheTimersChange) {
    auto world = Controller();
    auto timer = GlobalGameState::Timers()->CreateTimer();
    timer->Start(10.0f);
    world->Pause();
    world->SetWorldSpeed(0.5f);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_FLOAT_EQ(timer->TimeScale(), 0.5f);
    world->ResetSpeed();
    world->Resume();
    EXPECT_FALSE(timer->IsPaused());
}

TEST(WorldPauseControllerTest, WorldSpeedStepsPhysicsByHandAlsoDuringAHitStop) {
    // Fixes the step length that the expected velocities are computed from.
    engine::Time::set_fixedDeltaTime(1.0f / 60.0f);
    const float dt = engine::Time::fixedDeltaTime();
    const float g = engine::Physics::gravity().y;
    auto ball = engine::GameObject::Create("Ball");
    // High enough that the ball meets nothing during the few frames stepped here, so its velocity
    // comes from gravity alone.
    ball->transform()->set_position(engine::Vector3(0, 100, 0));
    ball->AddComponent<engine::SphereCollider>();
    auto body = ball->AddComponent<engine::Rigidbody>();
    PauseScene scene;
    auto world = Controller();
    struct {
        int steps = 0;
    } counter_;
    auto* counter = &counter_;
    // The fixed steps are counted, not assumed, because a number of frames need not hold the same
    // number of fixed steps. The handler keeps a pointer to the counter, which therefore has to
    // outlive the subscription.
    auto count = [counter](const int64_t&) { ++counter->steps; };
    rx::Disposable counting = rx::EveryFixedUpdate().Subscribe(count);

    // Two changes in a row: if the first left its step subscription behind, a fixed step would be
    // simulated twice and the ball would fall too fast.
    world->SetWorldSpeed(0.1f);
    world->SetWorldSpeed(0.5f);
    EXPECT_EQ(engine::Physics::simulationMode(), engine::SimulationMode::Script);
    EXPECT_EQ(scene.Speeds(), "50/50 50/50 fx50");
    Player::Step(6);
    // With no steps counted, the velocity check below would compare zero with zero and prove
    // nothing. Six steps would give g x 6/60 x 0.5, which is g x 0.05.
    ASSERT_GT(counter->steps, 0);
    // One step subscription remains: each fixed step simulates dt x 0.5 once.
    EXPECT_NEAR(body->velocity().y, g * dt * 0.5f * counter->steps, 1e-3f);

    // The freeze stops the characters, not the hand-driven physics.
    world->HitStop(3, nullptr);
    Player::Step(2);
    ASSERT_FALSE(world->IsRunning());
    Player::Step(4);
    EXPECT_TRUE(world->IsRunning());
    // The count includes the steps taken during the freeze, so the same formula holds only if
    // those were simulated too.
    EXPECT_NEAR(body->velocity().y, g * dt * 0.5f * counter->steps, 1e-3f);

    // Normal speed: the engine steps physics again, by whole fixed steps.
    const int slowSteps = counter->steps;
    const float slowVelocity = body->velocity().y;
    world->ResetSpeed();
    EXPECT_EQ(engine::Physics::simulationMode(), engine::SimulationMode::FixedUpdate);
    EXPECT_EQ(scene.Speeds(), "100/100 100/100 fx100");
    Player::Step(6);
    EXPECT_NEAR(body->velocity().y, slowVelocity + g * dt * (counter->steps - slowSteps), 1e-3f);
}

TEST(WorldPauseControllerTest, ResetSpeedWithoutAChangeRestoresTheSavedMode) {
    PauseScene scene;
    auto world = Controller();
    // Set by hand and not through a speed change. The reset returns to FixedUpdate and not to the
    // mode it finds at the call.
    engine::Physics::set_simulationMode(engine::SimulationMode::Update);
    world->ResetSpeed();
    EXPECT_EQ(engine::Physics::simulationMode(), engine::SimulationMode::FixedUpdate);
    EXPECT_EQ(scene.Speeds(), "100/100 100/100 fx100");
    EXPECT_FLOAT_EQ(world->Speed(), 1.0f);
}

}  // namespace
}  // namespace orvane
