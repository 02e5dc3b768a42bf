/*
 * Steps the engine's player loop frame by frame to check how stamina refills and how the body
 * gauge drains, then checks how stamina sets the animation speed and how a float reaches a
 * renderer's materials. Stamina gains factor x scale x base rate x frame time each frame, and the
 * base rate depends on the slow mode. The expected numbers follow from that product. TimerFixture
 * sets the frame step and the settings instance, which are global, so a test builds its fixture
 * before it starts stepping.
 */
#include "character/animation/CharacterAnimation.h"
#include "character/visuals/MaterialFloatDriver.h"
#include "character/status/StaminaAnimationSpeed.h"
#include "character/status/StateFlagTimer.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/GameSettingsAsset.h"
#include "foundation/character/CharacterBase.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

using engine::Player;
using engine::Ref;

// A character object with a stamina stat 0..100 and a body gauge 0..20, and its timer, stepped at
// 0.1 s frames; base rates 10 (normal) and 2 (slow).
struct TimerFixture {
    Ref<engine::GameObject> object;
    Ref<StatusSetup> status;
    Ref<StateFlagTimer> timer;
    std::shared_ptr<StaminaStat> stamina;
    std::shared_ptr<BodyGaugeStat> gauge;

    explicit TimerFixture(float staminaValue, bool player = false) {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        Player::SetFrameStep(0.1);
        auto settings = engine::Object::New<GameSettingsAsset>();
        // Multiplier A is the base rate of the normal mode and B that of the slow mode.
        settings->SetMultiplierA(10.0f);
        settings->SetMultiplierB(2.0f);
        GameSettingsAsset::SetInstance(settings);
        object = engine::GameObject::Create("Body");
        if (player) object->set_tag(CharacterBase::kPlayerSideTag);
        status = object->AddComponent<StatusSetup>();
        // The range runs from -100 to 100, so 0 is the middle of the stat, and it counts as
        // depleted at -100.
        stamina = std::make_shared<StaminaStat>(-100.0f, 100.0f, staminaValue);
        gauge = std::make_shared<BodyGaugeStat>(0, 20, 20);
        status->Stamina = stamina;
        status->BodyGauge = gauge;
        // Added last, so that the status already holds both stats when the timer first looks for
        // them.
        timer = object->AddComponent<StateFlagTimer>();
    }
};

// Start arms the timer even when there is nothing to refill; the full stat is noticed in the tick,
// so the flag stays true until the first step.
TEST(StateFlagTimer, RegenerationOnAFullStatStopsAfterItsFirstTick) {
    TimerFixture f(100.0f);
    f.timer->Start(1.0f);
    EXPECT_TRUE(f.timer->IsRegenerating());
    Player::Step();
    EXPECT_FALSE(f.timer->IsRegenerating());
    EXPECT_FLOAT_EQ(f.stamina->Value(), 100.0f);
}

TEST(StateFlagTimer, RegenerationRunsToTheCapOrTheMaximum) {
    // A cap of 0 means no cap, so that pass must run on to the maximum of 100.
    for (float cap : {0.0f, 50.0f}) {
        TimerFixture f(40.0f);
        f.stamina->SetCap(cap);
        f.timer->RegenScale = 2.0f;
        f.timer->Start(0.5f);  // 0.5 x 2 x 10 = 10 a second, 1 a frame
        Player::Step(5);
        EXPECT_FLOAT_EQ(f.stamina->Value(), 45.0f) << "cap " << cap;
        EXPECT_TRUE(f.timer->IsRegenerating());
        // At 1 a frame the cap of 50 needs 5 more frames and the maximum 55. The remaining frames
        // show that the value does not overshoot and that the timer has switched itself off.
        Player::Step(100);
        const float top = cap != 0.0f ? cap : 100.0f;
        EXPECT_FLOAT_EQ(f.stamina->Value(), top) << "cap " << cap;
        EXPECT_FALSE(f.timer->IsRegenerating()) << "cap " << cap;
    }
}

TEST(StateFlagTimer, ThePlayersBodyGetsTheMealBonusAndOthersDoNot) {
    // The rate stays in the registry after this test. The other fixtures here are not tagged as
    // the player's side, so their expected numbers leave the bonus out.
    CharacterStatusRegistry::Instance()->MealModifier(StateFlagTimer::MealKind).Rate = 0.5f;
    for (bool player : {false, true}) {
        TimerFixture f(0.0f, player);
        f.timer->Start(1.0f);
        Player::Step();
        // One frame gives 1 x 10 x 0.1 = 1.0, and the meal rate of 0.5 raises it to 1.0 x (1 +
        // 0.5) = 1.5.
        EXPECT_FLOAT_EQ(f.stamina->Value(), player ? 1.5f : 1.0f) << "player " << player;
    }
}

TEST(StateFlagTimer, ANonPositiveRateWarnsAndStaysArmed) {
    TimerFixture f(10.0f);
    // The warning count is global, so it is compared with its value before the start. Two frames
    // add two warnings, one for each tick.
    const size_t warnings = engine::Debug::CountOf(engine::LogType::Warning);
    f.timer->Start(0.0f);
    Player::Step(2);
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), warnings + 2);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, StateFlagTimer::NoRegenerationLog));
    EXPECT_TRUE(f.timer->IsRegenerating());
    EXPECT_FLOAT_EQ(f.stamina->Value(), 10.0f);
}

TEST(StateFlagTimer, StartOperationsSetTheModeAndFactor) {
    TimerFixture f(-100.0f);  // at the minimum: the stat is blocked
    ASSERT_TRUE(f.stamina->IsDepleted());
    f.timer->Start(0.25f);
    EXPECT_TRUE(f.timer->SlowMode) << "Start takes the mode from the blocked gate";
    EXPECT_FLOAT_EQ(f.timer->RegenFactor, 0.25f);
    Player::Step();
    // The gain is 0.25 x 2 x 0.1 = 0.05, which leaves -99.95; the normal base rate would have
    // given 0.25.
    EXPECT_FLOAT_EQ(f.stamina->Value(), -100.0f + 0.25f * 2.0f * 0.1f) << "the slow base rate";

    f.timer->Stop();
    EXPECT_FALSE(f.timer->IsRegenerating());
    f.timer->StartWithMode(false, 3.0f);
    EXPECT_FALSE(f.timer->SlowMode) << "StartWithMode takes the mode given, whatever the gate";
    EXPECT_FLOAT_EQ(f.timer->RegenFactor, 3.0f);
    EXPECT_TRUE(f.timer->IsRegenerating());
    f.timer->StartWithMode(true, 1.0f);
    EXPECT_TRUE(f.timer->SlowMode);
}

TEST(StateFlagTimer, TheBodyGaugeLosesFivePerAccumulatedSecondUntilItIsEmpty) {
    TimerFixture f(0.0f);
    // Replaces the fixture's 0.1 s step. The time restarts from zero after each loss, so each loss
    // takes four frames: 0.3, 0.6, 0.9, 1.2.
    Player::SetFrameStep(0.3);
    f.timer->StartDepletion();
    Player::Step(3);  // 0.9
    EXPECT_EQ(f.gauge->Value(), 20);
    Player::Step();  // 1.2: one step, the 0.2 past the second dropped
    EXPECT_EQ(f.gauge->Value(), 15);
    EXPECT_FLOAT_EQ(f.timer->DepletionTime(), 0.0f);
    Player::Step(3);  // 0.9
    EXPECT_EQ(f.gauge->Value(), 15);
    f.timer->Trigger();  // armed already: the time keeps running
    // The fourth frame since the last loss. Had Trigger restarted the time, only 0.3 would have
    // gathered and the gauge would still be at 15.
    Player::Step();
    EXPECT_EQ(f.gauge->Value(), 10);
    // Eight frames are two more losses, from 10 to 5 to 0.
    Player::Step(8);
    EXPECT_EQ(f.gauge->Value(), 0);
    EXPECT_FALSE(f.timer->IsDepleting()) << "the gauge at its minimum stops the drain";
    Player::Step(4);
    EXPECT_EQ(f.gauge->Value(), 0);

    f.gauge->SetValue(20);
    f.timer->Trigger();
    Player::Step();
    // Stopping also discards the 0.3 s gathered so far. The four frames that follow would
    // otherwise be enough to cost another 5.
    f.timer->StopDepletion();
    EXPECT_FLOAT_EQ(f.timer->DepletionTime(), 0.0f);
    Player::Step(4);
    EXPECT_EQ(f.gauge->Value(), 20);
}

// The animator, the character animation over it and the stamina speed reading the fixture's status.
struct SpeedParts {
    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterAnimation> animation;
    engine::Ref<StaminaAnimationSpeed> speed;
};

// Status and Animation are assigned before a frame runs or Bind is called, because the speed
// component works through these two references.
SpeedParts AddSpeedParts(TimerFixture& f) {
    SpeedParts parts;
    parts.animator = f.object->AddComponent<engine::Animator>();
    parts.animation = f.object->AddComponent<CharacterAnimation>();
    parts.animation->TargetAnimator = parts.animator;
    parts.speed = f.object->AddComponent<StaminaAnimationSpeed>();
    parts.speed->Status = f.status;
    parts.speed->Animation = parts.animation;
    return parts;
}

TEST(StaminaAnimationSpeed, SpeedFollowsTheStaminaBands) {
    TimerFixture f(100.0f);
    auto [animator, animation, speed] = AddSpeedParts(f);
    // No frame is stepped in this test, so after this call the speed has to follow from the stat's
    // own change and not from a per-frame check.
    speed->Bind();
    // stamina, the character animation's speed, the animator's speed
    const std::vector<std::tuple<float, float>> cases{{1.0f, 1.0f}, {0.5f, 0.8f}, {-50.0f, 0.8f},
                                                      {-50.5f, 0.6f}, {-99.0f, 0.6f}, {-100.0f, 0.6f}, {20.0f, 1.0f}};
    // The one expected value serves both the character animation and the animator. -50 still
    // belongs to the middle band while -50.5 falls into the slowest, and the closing 20 shows that
    // the speed recovers.
    for (const auto& [stamina, expected] : cases) {
        f.stamina->SetValue(stamina);
        EXPECT_FLOAT_EQ(animation->Speed(), expected) << "stamina " << stamina;
        EXPECT_FLOAT_EQ(animator->speed(), expected) << "stamina " << stamina;
    }
    animation->SetPaused(true);
    // The last case left the speed at 1.0, so 0.6 is a real change that the paused animator must
    // not take on.
    f.stamina->SetValue(-60.0f);
    EXPECT_FLOAT_EQ(animation->Speed(), 0.6f) << "stored while paused";
    EXPECT_NE(animator->speed(), 0.6f) << "not applied while paused";
}

// The game calls Bind itself: at start when the status has its stamina stat, else on the first frame
// it has one; a stat the status is given later takes the binding over.
TEST(StaminaAnimationSpeed, BindsItselfToTheStatusStamina) {
    TimerFixture f(100.0f);
    const std::shared_ptr<StaminaStat> first = f.stamina;
    // Cleared before the parts are added, so that binding at start finds no stat and has to happen
    // on a later frame.
    f.status->Stamina = nullptr;
    auto [animator, animation, speed] = AddSpeedParts(f);
    Player::Step();
    f.status->Stamina = first;
    Player::Step();
    first->SetValue(0.0f);
    EXPECT_FLOAT_EQ(animation->Speed(), 0.8f) << "bound once the stat is there";

    const auto second = std::make_shared<StaminaStat>(-100.0f, 100.0f, 100.0f);
    f.status->Stamina = second;
    Player::Step();
    first->SetValue(-60.0f);
    // The new stat holds 100, yet the speed stays at 0.8: taking over the binding does not itself
    // recompute the speed, which waits for the next change of the stat.
    EXPECT_FLOAT_EQ(animation->Speed(), 0.8f) << "the old stat no longer drives it";
    second->SetValue(-60.0f);
    EXPECT_FLOAT_EQ(animation->Speed(), 0.6f);
}

TEST(MaterialFloatDriver, WritesOnChangeOrWhenForced) {
    auto object = engine::GameObject::Create("Target");
    auto renderer = object->AddComponent<engine::MeshRenderer>();
    const Ref<engine::Material> first = engine::Object::New<engine::Material>();
    const Ref<engine::Material> second = engine::Object::New<engine::Material>();
    renderer->set_materials({first.get(), second.get()});
    auto driver = object->AddComponent<MaterialFloatDriver>();
    driver->Target = renderer;
    // The driver's Value starts at 0.8, and this first unforced call already writes it to both
    // materials.
    driver->Apply(false);
    for (engine::Material* m : renderer->materials()) EXPECT_FLOAT_EQ(m->GetFloat(MaterialFloatDriver::PropertyName), 0.8f);

    // Changes the materials without the driver's knowledge. It compares Value with what it last
    // applied, not with what the materials hold, so the unforced call leaves the zeros in place.
    for (engine::Material* m : renderer->materials()) m->SetFloat(MaterialFloatDriver::PropertyName, 0.0f);
    driver->Apply(false);
    for (engine::Material* m : renderer->materials())
        EXPECT_FLOAT_EQ(m->GetFloat(MaterialFloatDriver::PropertyName), 0.0f) << "same value: not written again";
    driver->Apply(true);
    for (engine::Material* m : renderer->materials())
        EXPECT_FLOAT_EQ(m->GetFloat(MaterialFloatDriver::PropertyName), 0.8f) << "forced";
    driver->Value = 0.3f;
    driver->Apply(false);
    for (engine::Material* m : renderer->materials()) EXPECT_FLOAT_EQ(m->GetFloat(MaterialFloatDriver::PropertyName), 0.3f);

    driver->Target = {};
    driver->Value = 0.9f;
    driver->Apply(false);
    // An unforced call without a target leaves the record at 0.3, so 0.9 still counts as a change
    // for a later call.
    EXPECT_FLOAT_EQ(driver->LastApplied(), 0.3f) << "no target: nothing";
    driver->Apply(true);
    EXPECT_FLOAT_EQ(driver->LastApplied(), 0.9f) << "forced without a target records the value only";
}

}  // namespace
}  // namespace orvane
