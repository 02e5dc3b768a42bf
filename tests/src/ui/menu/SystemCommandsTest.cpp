// The system commands on the virtual clock: quitting (the sound before the commit, every input
// locked, the quit half a second after the commit has finished), returning to the title (the
// teardown in the frame of the command, nothing torn down while the scene director is busy), and
// the settings commits that overlap on the one system-save file.
#include "ui/menu/system/QuitSequence.h"
#include "ui/menu/system/ReturnToTitle.h"
#include "ui/menu/system/SystemMenuCommands.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scene/SceneNamedObjectRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/time/WorldPauseController.h"
#include "ui/hud/HudRoot.h"

#include "src/ui/menu/OptionsFixture.h"

#include "addressables/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "task/ThreadPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace system_commands_test {

using namespace optionstest;
using orvane::GlobalGameState;

class SystemCommandsTest : public OptionsTest {
protected:
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        OptionsTest::SetUp();
        ASSERT_TRUE(Model()->Commit(true));
    }
    static int ConfirmSounds() { return Plays(orvane::AssetManager::Instance()->GetAssetSlot04()->GetName()); }
};

TEST_F(SystemCommandsTest, QuitLocksInputSavesAndQuitsHalfASecondAfterTheCommit) {
    auto host = GameObject::Create("Menu")->AddComponent<ui::Image>();
    Model()->Channel3Volume->SetValue(7);
    orvane::QuitSequence::Start(host);
    EXPECT_EQ(ConfirmSounds(), 1);
    EXPECT_TRUE(orvane::InputHub::HasLock(orvane::InputLock::Block));
    EXPECT_NE(ReadBack()->Channel3Volume, 7) << "the sound comes before the commit is written";
    ASSERT_TRUE(StepWithWorkersUntil([this] { return Model()->StoredSave->Channel3Volume == 7; }, 60));
    const float committed = engine::Time::time();
    ASSERT_TRUE(StepWithWorkersUntil([] { return engine::Application::isQuitting(); }, 120));
    EXPECT_GE(engine::Time::time() - committed, orvane::QuitSequence::QuitDelaySeconds - 1e-4f);
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_EQ(ReadBack()->Channel3Volume, 7);
    EXPECT_TRUE(orvane::InputHub::HasLock(orvane::InputLock::Block)) << "never lifted";
}

TEST_F(SystemCommandsTest, ReturnToTitleTearsTheRunDownInTheFrameOfTheCommand) {
    auto hudObject = GameObject::Create("Hud");
    auto hud = hudObject->AddComponent<orvane::HudRoot>();
    auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
    directory->Registry->RegisterObject(GameObject::Create("Thing"), "Thing");
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->Pause();
    GlobalGameState::StartPlayTimer();
    Player::Step();
    Player::Step();
    ASSERT_GT(GlobalGameState::PlayTimeSeconds(), 0.0f);
    ASSERT_EQ(GlobalGameState::Hud(), hud);

    orvane::ReturnToTitle::Run();
    EXPECT_EQ(ConfirmSounds(), 1);
    EXPECT_TRUE(orvane::SceneDirector::Instance()->IsSwitching());
    EXPECT_FALSE(GlobalGameState::Hud()) << "the HUD is gone before the title has loaded";
    EXPECT_EQ(GlobalGameState::PlayTimeSeconds(), 0.0f);
    EXPECT_FALSE(GlobalGameState::IsPlayTimerRunning());
    EXPECT_TRUE(GlobalGameState::WorldPause()->IsRunning());
    EXPECT_FALSE(directory->Registry->TryGetObject("Thing"));
    Player::Step();
    EXPECT_FALSE(hud) << "destroyed";
}

TEST_F(SystemCommandsTest, ReturnToTitleWhileTheDirectorIsBusyTearsNothingDown) {
    auto hud = GameObject::Create("Hud")->AddComponent<orvane::HudRoot>();
    GlobalGameState::StartPlayTimer();
    Player::Step();
    orvane::SceneDirector::Instance()->SwitchScene({"Title", nullptr, "", "", ""});
    EXPECT_THROW(orvane::ReturnToTitle::Run(), std::logic_error);
    EXPECT_EQ(GlobalGameState::Hud(), hud);
    EXPECT_TRUE(GlobalGameState::IsPlayTimerRunning());
}

// The menu reaches both by name through the commands component: a switch refused while another runs is
// logged (the button's click does not throw) and tears nothing down; quitting runs on the component.
TEST_F(SystemCommandsTest, TheMenuCommandsReachBothByName) {
    auto commands = GameObject::Create("SystemPage")->AddComponent<orvane::SystemMenuCommands>();
    EXPECT_TRUE(commands->ReceiveMessage("Quit", {}));
    EXPECT_TRUE(orvane::InputHub::HasLock(orvane::InputLock::Block));
    EXPECT_TRUE(StepWithWorkersUntil([] { return engine::Application::isQuitting(); }, 120));

    auto hud = GameObject::Create("Hud")->AddComponent<orvane::HudRoot>();
    orvane::SceneDirector::Instance()->SwitchScene({"Title", nullptr, "", "", ""});
    engine::Debug::ClearCaptured();
    EXPECT_TRUE(commands->ReceiveMessage("ReturnToTitle", {}));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "SystemMenuCommands: the title could not be reached"));
    EXPECT_EQ(GlobalGameState::Hud(), hud);
}

// A commit read from the model before a newer one was written: whichever is written first, the
// file and the basis end at the newer snapshot, and both report success.
TEST_F(SystemCommandsTest, OverlappingCommitsEndAtTheNewerSnapshot) {
    for (int round = 0; round < 10; ++round) {
        task::Task<bool> older;
        bool newer = false;
        {
            task::ThreadPool::Batch batch;
            Model()->Channel3Volume->SetValue(11);
            older = Model()->CommitOnWorkerAsync(false);
            Model()->Channel3Volume->SetValue(22);
            newer = Model()->Commit(false);
        }
        ASSERT_TRUE(StepWithWorkersUntil([&] { return older.IsCompleted(); }, 60));
        EXPECT_TRUE(older.GetResult());
        EXPECT_TRUE(newer);
        EXPECT_EQ(ReadBack()->Channel3Volume, 22) << round;
        EXPECT_EQ(Model()->StoredSave->Channel3Volume, 22) << round;
        Model()->Channel3Volume->SetValue(33);
        ASSERT_TRUE(Model()->Commit(false));
    }
}

}  // namespace system_commands_test
