/*
 * Drives a TimedEffectRegistry through simulated frames and checks its two kinds of entry:
 * extendable ones, which a repeated add prolongs, and single ones, which ignore the repeat. The
 * tests build a RegistryScene, add effects under a pair of keys, step the player and compare the
 * recorded added, removed and completed pairs with expected lists. Entries often leave through
 * their own completion handler, which calls back into the registry. The world pause and the scene
 * director are shared global state, driven by hand here to see which timers hold and which run.
 */
#include "boot/scenes/SceneDirector.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "src/foundation/CharacterFixture.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane {
namespace {

using engine::Player;

// Holds one registry and logs its events. The subscriptions and completion handlers capture this,
// so a scene must stay where it was built and outlive any step that can still fire a timer.
struct RegistryScene {
    engine::Ref<TimedEffectRegistry> registry;
    std::vector<std::pair<int, int>> added, removed, completed;
    std::vector<rx::Disposable> subscriptions;

    RegistryScene() {
        // At 60 frames a second, frame counts convert directly to effect time: Step(30) is half a
        // second and Step(60) a full one.
        Player::SetFrameRate(60);
        registry = engine::GameObject::Create("Player")->AddComponent<TimedEffectRegistry>();
        Player::Step();  // Start subscribes to the scene director
        // Extendable and single events share the same two lists, so an expected list also fixes
        // the order across both kinds.
        auto onAdd = [this](const auto& e) { added.emplace_back(e->Key1, e->Key2); };
        auto onRemove = [this](const auto& e) { removed.emplace_back(e->Key1, e->Key2); };
        subscriptions.push_back(registry->ExtendableAdded().Subscribe(onAdd));
        subscriptions.push_back(registry->SingleAdded().Subscribe(onAdd));
        subscriptions.push_back(registry->ExtendableRemoved().Subscribe(onRemove));
        subscriptions.push_back(registry->SingleRemoved().Subscribe(onRemove));
    }
    // A completion handler that removes its own entry, as the item effects do.
    TimedEffectRegistry::CompletedHandler RemovesExtendable(int key1, int key2) {
        return [this, key1, key2](GameTimer&, const std::any&) {
            completed.emplace_back(key1, key2);
            registry->RemoveExtendable(key1, key2);
        };
    }
    // The pair is logged before the removal, so completed also shows handlers whose entry was
    // already gone, while removed shows what the registry really dropped.
    TimedEffectRegistry::CompletedHandler RemovesSingle(int key1, int key2) {
        return [this, key1, key2](GameTimer&, const std::any&) {
            completed.emplace_back(key1, key2);
            registry->RemoveSingle(key1, key2);
        };
    }
    // The shared pointer lets a test keep reading a timer after the registry has dropped or
    // changed its entry.
    std::shared_ptr<GameTimer> TimerOf(int key1, int key2) const {
        return registry->ExtendableEffects.at(key1).at(key2)->Timer;
    }
    // Counts the global manager's timers, not just this registry's, so the exact counts below hold
    // only while nothing else adds timers.
    size_t ManagedTimers() const { return GlobalGameState::Timers()->Timers().size(); }
};

using Keys = std::vector<std::pair<int, int>>;

TEST(TimedEffectRegistry, ExtendableAddProlongsByItsOwnDuration) {
    RegistryScene s;
    s.registry->AddExtendable(1, 2, 10.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    Player::Step(60);
    s.registry->AddExtendable(1, 2, 10.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    auto timer = s.TimerOf(1, 2);
    // 10 + 10 = 20, and the second that had already run is given back: prolonging sets elapsed to
    // 0 instead of carrying on from 1.
    EXPECT_FLOAT_EQ(timer->Duration(), 20.0f);
    EXPECT_FLOAT_EQ(timer->Elapsed(), 0.0f);
    s.registry->AddExtendable(1, 2, 10.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    // Read through the pointer taken before the third add, so this also proves that the existing
    // timer was lengthened and not swapped for a new one.
    EXPECT_FLOAT_EQ(timer->Duration(), 30.0f);
    EXPECT_EQ(s.registry->ListExtendable().size(), 1u);
    EXPECT_EQ(s.added, (Keys{{1, 2}})) << "a prolonging add announces nothing";
    EXPECT_EQ(s.ManagedTimers(), 1u) << "the spare timers leave the manager";

    // Counted from the restart at 0, 30 s is 1800 frames. After 1799 the effect must still be
    // open, and the next frame ends it.
    Player::Step(30 * 60 - 1);
    EXPECT_TRUE(s.completed.empty());
    Player::Step();
    EXPECT_EQ(s.completed, (Keys{{1, 2}}));
    EXPECT_TRUE(s.registry->ExtendableEffects.empty());
    EXPECT_EQ(s.removed, (Keys{{1, 2}}));
}

TEST(TimedEffectRegistry, SingleAddIgnoresRepeatsAndKeyZeroIsNotAnnounced) {
    RegistryScene s;
    s.registry->AddSingle(0, 8, 10.0f, {}, s.RemovesSingle(0, 8), 0.0f);
    s.registry->AddSingle(0, 8, 10.0f, {}, s.RemovesSingle(0, 8), 0.0f);
    s.registry->AddSingle(0, 3, 10.0f, {}, {}, 0.0f);
    s.registry->AddSingle(-1, 1, 10.0f, {}, {}, 0.0f);
    // The timers belong to (0, 8), (0, 3) and (-1, 1).
    EXPECT_EQ(s.ManagedTimers(), 3u) << "a repeated single add makes no timer";
    EXPECT_EQ(s.added, (Keys{{-1, 1}}));
    EXPECT_TRUE(s.registry->HasSingleKeyZero());
    EXPECT_TRUE(s.registry->HasSingleKeyMinusOne());
    s.registry->RemoveSingle(0, 8);
    EXPECT_TRUE(s.registry->HasSingleKeyZero()) << "(0, 3) still holds key1 0";
    s.registry->RemoveSingle(0, 3);
    // Removing the same pair twice is harmless and raises no second event, as the removed list
    // below shows.
    s.registry->RemoveSingle(0, 3);
    EXPECT_FALSE(s.registry->HasSingleKeyZero());
    EXPECT_FALSE(s.registry->SingleEffects.contains(0)) << "the empty key1 goes";
    // Key1 0 is left out of the add events but not out of the removal events, so a listener cannot
    // pair the two for that key.
    EXPECT_EQ(s.removed, (Keys{{0, 8}, {0, 3}}));
    EXPECT_EQ(s.registry->ListSingle().size(), 1u);
}

TEST(TimedEffectRegistry, IntervalCallbackRunsAtEachMark) {
    RegistryScene s;
    int ticks = 0, once = 0;
    // Marks fall at 0.25, 0.5, 0.75 and 1.0 s, so the one at the very end counts too and gives 4
    // calls. An interval of 0 gives a single call over the same second.
    s.registry->AddExtendable(5, 1, 1.0f, [&] { ++ticks; }, {}, 0.25f);
    s.registry->AddExtendable(5, 2, 1.0f, [&] { ++once; }, {}, 0.0f);
    Player::Step(60);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(once, 1);
}

TEST(TimedEffectRegistry, NewKey1WhileTheWorldIsPausedStartsPaused) {
    RegistryScene s;
    // The result is dropped: the call comes first so that WorldPause() has a controller to
    // dereference below.
    GlobalGameState::GetWorldPause();
    s.registry->AddExtendable(1, 1, 1.0f, {}, {}, 0.0f);
    GlobalGameState::WorldPause()->Pause();
    // The order matters. Key1 1 was added before the pause and key1 2 is new during it, and the
    // registry looks at the pause just for a new key1. So (2, 1) starts held while (1, 2), added
    // under the same pause, runs.
    s.registry->AddExtendable(2, 1, 1.0f, {}, {}, 0.0f);
    s.registry->AddExtendable(1, 2, 1.0f, {}, {}, 0.0f);
    EXPECT_TRUE(s.TimerOf(2, 1)->IsPaused()) << "new key1: paused with the world";
    EXPECT_FALSE(s.TimerOf(1, 2)->IsPaused()) << "existing key1: runs";
    s.registry->AddSingle(7, 1, 1.0f, {}, {}, 0.0f);
    EXPECT_TRUE(s.registry->SingleEffects.at(7).at(1)->Timer->IsPaused());
    GlobalGameState::WorldPause()->Resume();
    EXPECT_FALSE(s.TimerOf(2, 1)->IsPaused());
}

TEST(TimedEffectRegistry, WithoutAWorldPauseControllerTheWorldCountsAsRunning) {
    RegistryScene s;
    // With a null controller an add must neither fail nor start held. The setting is global, which
    // is why the tests that pause the world call GetWorldPause() first.
    GlobalGameState::SetWorldPause(nullptr);
    s.registry->AddExtendable(3, 3, 1.0f, {}, {}, 0.0f);
    EXPECT_FALSE(s.TimerOf(3, 3)->IsPaused());
}

TEST(TimedEffectRegistry, ClearAllRunsEveryHandlerAndReleasesEveryTimer) {
    RegistryScene s;
    // Clearing an empty registry is allowed and calls no handler.
    s.registry->ClearAll();
    EXPECT_TRUE(s.completed.empty());
    s.registry->AddExtendable(1, 1, 10.0f, {}, s.RemovesExtendable(1, 1), 0.0f);
    s.registry->AddExtendable(1, 2, 10.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    s.registry->AddSingle(0, 8, 10.0f, {}, s.RemovesSingle(0, 8), 0.0f);
    s.registry->AddSingle(4, 4, 10.0f, {}, s.RemovesSingle(4, 4), 0.0f);
    // The handlers remove their own entries while ClearAll is still working through them, so it
    // has to cope with the maps shrinking under it. Extendable entries finish before single ones.
    s.registry->ClearAll();
    EXPECT_EQ(s.completed, (Keys{{1, 1}, {1, 2}, {0, 8}, {4, 4}}));
    EXPECT_TRUE(s.registry->ExtendableEffects.empty());
    EXPECT_TRUE(s.registry->SingleEffects.empty());
    EXPECT_EQ(s.ManagedTimers(), 0u);
    // 700 frames is over 11 s, past the 10 s each effect was given.
    Player::Step(700);
    EXPECT_EQ(s.completed.size(), 4u) << "released timers never complete again";
}

TEST(TimedEffectRegistry, SceneSwitchHoldsEveryTimerFromStartToCompletion) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    RegistryScene s;
    auto director = SceneDirector::Instance();
    s.registry->AddExtendable(1, 1, 1.0f, {}, s.RemovesExtendable(1, 1), 0.0f);
    s.registry->AddSingle(2, 1, 1.0f, {}, s.RemovesSingle(2, 1), 0.0f);
    Player::Step(30);
    // Half of each one-second effect has run at this point. The 120 frames that follow would
    // finish both if the switch did not hold them.
    director->SwitchStarted.Invoke("Field", "Town");
    Player::Step(120);
    EXPECT_TRUE(s.completed.empty());
    // The world pause in between does not keep the registry's timers held after the switch.
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->Pause();
    // The world is still paused here, yet the end of the switch alone sets the timer running
    // again.
    director->SwitchCompleted.Invoke("Field", "Town");
    EXPECT_FALSE(s.TimerOf(1, 1)->IsPaused());
    GlobalGameState::WorldPause()->Resume();
    // 30 of 60 frames ran before the switch and the held ones count for nothing, so 30 remain: 29
    // leave both effects open and one more completes them.
    Player::Step(29);
    EXPECT_TRUE(s.completed.empty());
    Player::Step();
    EXPECT_EQ(s.completed, (Keys{{1, 1}, {2, 1}}));

    // The start event may have other subscribers, so its count is compared before and after,
    // whereas the end event is expected to be empty. The step after Destroy lets the destruction
    // take effect.
    const size_t started = director->SwitchStarted.size();
    engine::Object::Destroy(s.registry->gameObjectPtr());
    Player::Step();
    EXPECT_TRUE(director->SwitchCompleted.empty()) << "the end hook unsubscribes";
    EXPECT_EQ(director->SwitchStarted.size(), started - 1) << "so does the start hook";
    EXPECT_NO_THROW(director->SwitchStarted.Invoke("Town", "Field"));
}

TEST(TimedEffectRegistry, ARemovedEffectsTimerStillCompletesAndRemovesOnlyItsOwnEntry) {
    RegistryScene s;
    s.registry->AddSingle(4, 1, 1.0f, {}, s.RemovesSingle(4, 1), 0.0f);
    s.registry->AddExtendable(9, 1, 1.0f, {}, s.RemovesExtendable(9, 1), 0.0f);
    Player::Step(30);
    s.registry->RemoveSingle(4, 1);      // e.g. the battle flow ends it early
    s.registry->RemoveExtendable(9, 1);
    // The same keys are used again while the first (9, 1) timer still has half a second to run.
    // Its handler will ask to remove (9, 1), and that late call must not hit this newer entry.
    s.registry->AddExtendable(9, 1, 5.0f, {}, s.RemovesExtendable(9, 1), 0.0f);
    EXPECT_EQ(s.ManagedTimers(), 1u) << "removed timers leave the manager";
    // The first timers began 30 frames earlier, so they end on the 60th frame overall: 29 here
    // plus one.
    Player::Step(29);
    EXPECT_TRUE(s.completed.empty());
    Player::Step();
    // Both first timers ran to their end: their clean-up ran, and the entry added again stays.
    EXPECT_EQ(s.completed, (Keys{{4, 1}, {9, 1}}));
    ASSERT_TRUE(s.registry->ExtendableEffects.contains(9));
    EXPECT_FLOAT_EQ(s.TimerOf(9, 1)->Duration(), 5.0f);
    // Two removals for two completions: the late handlers found nothing of their own left to
    // remove, so they raised no further event.
    EXPECT_EQ(s.removed, (Keys{{4, 1}, {9, 1}}));

    // The second entry lasts 300 frames and has run 30, so 269 more bring it to 299 and the next
    // step ends it.
    Player::Step(269);
    EXPECT_EQ(s.completed.size(), 2u);
    Player::Step();
    EXPECT_EQ(s.completed, (Keys{{4, 1}, {9, 1}, {9, 1}}));
    EXPECT_TRUE(s.registry->ExtendableEffects.empty()) << "its own timer removes the second entry";
    EXPECT_EQ(s.removed, (Keys{{4, 1}, {9, 1}, {9, 1}}));
}

TEST(TimedEffectRegistry, ExtendingDuringASceneSwitchKeepsTheTimerHeld) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    RegistryScene s;
    auto director = SceneDirector::Instance();
    s.registry->AddExtendable(1, 2, 1.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    director->SwitchStarted.Invoke("Field", "Town");
    // Prolonging restarts the timer's count, but it must not release the hold that the scene
    // switch placed on it.
    s.registry->AddExtendable(1, 2, 1.0f, {}, s.RemovesExtendable(1, 2), 0.0f);
    auto timer = s.TimerOf(1, 2);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_FLOAT_EQ(timer->Duration(), 2.0f);
    Player::Step(180);
    EXPECT_TRUE(s.completed.empty());
    director->SwitchCompleted.Invoke("Field", "Town");
    // The full 2 s is still due after the switch, 120 frames, because the 180 held frames did not
    // count.
    Player::Step(119);
    EXPECT_TRUE(s.completed.empty());
    Player::Step();
    EXPECT_EQ(s.completed, (Keys{{1, 2}}));
}

TEST(TimedEffectRegistry, HitEffectCompletionRemovesTheSingleEffectOfTheHitCharacter) {
    RegistryScene s;
    chartest::CharacterRig rig("Hit", engine::Vector3::zero());
    auto extended = rig.root->AddComponent<StatusSetup>();
    extended->TimedEffects = s.registry;
    // Together with the line above, this builds the path from the character through its components
    // to the registry that the routine has to follow.
    rig.character->Components->Component = extended;
    s.registry->AddSingle(0, 8, 10.0f, {}, {}, 0.0f);
    s.registry->AddSingle(0, 9, 10.0f, {}, {}, 0.0f);
    FsmCharacterRoutines::CompleteTimedEffect({}, rig.character);
    // The routine removes the pair (0, 8) and leaves its neighbour (0, 9), which is why key1 0 is
    // still present afterwards.
    EXPECT_EQ(s.removed, (Keys{{0, 8}}));
    EXPECT_TRUE(s.registry->HasSingleKeyZero());
}

}  // namespace
}  // namespace orvane
