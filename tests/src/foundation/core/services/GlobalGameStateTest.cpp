/*
 * Covers the static hub that holds game-wide services, a play timer, map change state and slots
 * filled by scene objects. The item and timer services are built on first use through replaceable
 * factories, and the item service in turn brings up the scene director. The world pause slot
 * behaves differently: reading it creates nothing, and GetWorldPause or SetWorldPause has to fill
 * it. A scene slot reads empty once the object stored in it is gone, while the hub's own services
 * live on across scene loads.
 */
#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/GlobalGameStateFactories.h"
#include "gameplay/ItemService.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orvane {
namespace {

using engine::Player;

TEST(GlobalGameStateTest, FirstAccessCreatesItemServiceTimerManagerAndSceneDirector) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    // Has to come before the hub is used, because that use is what creates the director.
    EXPECT_FALSE(SceneDirector::HasInstance());
    EXPECT_EQ(GlobalGameState::CurrentMapId(), 1);
    EXPECT_FALSE(GlobalGameState::IsChangingMap());
    ASSERT_NE(GlobalGameState::Items(), nullptr);
    ASSERT_NE(GlobalGameState::Timers(), nullptr);
    EXPECT_TRUE(SceneDirector::HasInstance());
    EXPECT_EQ(engine::Object::FindObjectsOfType<SceneDirector>().size(), 1u);
    EXPECT_EQ(SceneDirector::Instance()->SwitchStarted.size(), 1u) << "the item service follows scene switches";
    // WorldPause only reads the slot, so it is still empty after the other services have been
    // built.
    EXPECT_EQ(GlobalGameState::WorldPause(), nullptr);
    EXPECT_EQ(GlobalGameState::Items(), GlobalGameState::Items());
}

TEST(GlobalGameStateTest, WithoutFactoriesTheCreatedSlotsStayEmpty) {
    // The factories as the library set them, put back when the test ends.
    struct Restore {
        // Each exchange saves a factory and clears it in one step, so the body of the test runs
        // without factories. The destructor puts them back even if the test is left early.
        GlobalGameStateFactories::ItemsFn* items = std::exchange(GlobalGameStateFactories::Items, nullptr);
        GlobalGameStateFactories::TimersFn* timers = std::exchange(GlobalGameStateFactories::Timers, nullptr);
        GlobalGameStateFactories::WorldPauseFn* worldPause = std::exchange(GlobalGameStateFactories::WorldPause, nullptr);
        ~Restore() {
            GlobalGameStateFactories::Items = items;
            GlobalGameStateFactories::Timers = timers;
            GlobalGameStateFactories::WorldPause = worldPause;
        }
    } restore;
    // Done after the factories are cleared, so that services built earlier are forgotten and the
    // next access meets the null pointers.
    GlobalGameState::ResetForTests();

    EXPECT_EQ(GlobalGameState::Items(), nullptr);
    EXPECT_EQ(GlobalGameState::Timers(), nullptr);
    EXPECT_FALSE(SceneDirector::HasInstance()) << "no item service, so nothing created the director";
    // With no factory to call, this leaves the slot empty and does not fail.
    GlobalGameState::GetWorldPause();
    EXPECT_EQ(GlobalGameState::WorldPause(), nullptr);
    // Runs before the factories are restored, so that no state gathered without them is left in
    // the hub.
    GlobalGameState::ResetForTests();
}

TEST(GlobalGameStateTest, GetWorldPauseCreatesOneControllerUnlessOneIsStored) {
    GlobalGameState::GetWorldPause();
    auto first = GlobalGameState::WorldPause();
    GlobalGameState::GetWorldPause();
    EXPECT_EQ(GlobalGameState::WorldPause(), first);
    // A controller set by hand takes the slot, and GetWorldPause must then leave it alone.
    auto stored = std::make_shared<WorldPauseController>();
    GlobalGameState::SetWorldPause(stored);
    GlobalGameState::GetWorldPause();
    EXPECT_EQ(GlobalGameState::WorldPause(), stored);
}

TEST(GlobalGameStateTest, PlayTimerCountsScaledFrameTimeOnce) {
    // A frame's delta time is capped at this maximum; 1.0 lets the 0.5 second step through uncut.
    engine::Time::set_maximumDeltaTime(1.0f);
    Player::SetFrameStep(0.5);
    GlobalGameState::StartPlayTimer();
    // A second start must not add a second count: one step would then give 1.0 instead of 0.5.
    GlobalGameState::StartPlayTimer();
    Player::Step();
    EXPECT_FLOAT_EQ(GlobalGameState::PlayTimeSeconds(), 0.5f);
    engine::Time::set_timeScale(0.0f);
    Player::Step();
    EXPECT_FLOAT_EQ(GlobalGameState::PlayTimeSeconds(), 0.5f) << "stops while the time scale is 0";
    engine::Time::set_timeScale(1.0f);

    GlobalGameState::StopPlayTimer();
    EXPECT_FALSE(GlobalGameState::IsPlayTimerRunning());
    // Stopping is not a pause, since the time gathered so far is dropped.
    EXPECT_EQ(GlobalGameState::PlayTimeSeconds(), 0.0f);
    GlobalGameState::StopPlayTimer();  // nothing running: only zeroes

    GlobalGameState::SetPlayTimeSeconds(3600.0f);  // as loading a save does
    // Starting counts on from the stored value, 3600 + 0.5, and does not begin again at zero.
    GlobalGameState::StartPlayTimer();
    Player::Step();
    EXPECT_FLOAT_EQ(GlobalGameState::PlayTimeSeconds(), 3600.5f);
}

TEST(GlobalGameStateTest, ResetMapChangeClearsFlagAndSpawnPoint) {
    // Both values are moved away from what the reset gives, so that it has something to undo.
    GlobalGameState::SetIsChangingMap(true);
    GlobalGameState::SetSpawnPointIndex(3);
    GlobalGameState::ResetMapChange();
    EXPECT_FALSE(GlobalGameState::IsChangingMap());
    EXPECT_EQ(GlobalGameState::SpawnPointIndex(), 0);
}

// A scene service that stores itself in a hub slot when it starts.
class DialogRegistrant : public engine::MonoBehaviour {
public:
    // Start runs in a player step, not while the scene is being built, so the slot is filled by
    // the first Step after a load.
    void Start() override { GlobalGameState::SetSystemDialog(engine::Ref<engine::Object>(this)); }
};

TEST(GlobalGameStateTest, SceneSlotsEmptyWithTheirSceneAndRefillWhenTheNextStarts) {
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);  // the director is built from its prefab asset
    // Builds the content of a scene in code: one object named after the scene, so loading Title
    // gives TitleDialog.
    engine::SceneManager::SetSceneSource([](const std::string& name, engine::Scene) {
        engine::GameObject::Create(name + "Dialog")->AddComponent<DialogRegistrant>();
        return true;
    });
    engine::SceneManager::LoadScene("Title");
    Player::Step();
    auto titleDialog = GlobalGameState::SystemDialog();
    ASSERT_TRUE(titleDialog);
    EXPECT_EQ(titleDialog->name(), "TitleDialog");

    engine::SceneManager::LoadScene("Field");
    // Checked before the next step, in the gap where the old dialog is gone and the new one has
    // not started.
    EXPECT_FALSE(GlobalGameState::SystemDialog()) << "the slot reads empty once its scene is gone";
    EXPECT_TRUE(GlobalGameState::Timers() && GlobalGameState::Items() && SceneDirector::HasInstance())
        << "the hub's own services outlive the switch";
    Player::Step();
    ASSERT_TRUE(GlobalGameState::SystemDialog());
    EXPECT_EQ(GlobalGameState::SystemDialog()->name(), "FieldDialog");
}

}  // namespace
}  // namespace orvane
