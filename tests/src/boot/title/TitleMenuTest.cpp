// The bundled title scene over a booted game: its start with and without a save, the extra panel,
// the info panel, continue and its refusals, a new game to the opening script, and quit.
#include "src/boot/title/TitleFixture.h"

#include "boot/title/PagedTextViewer.h"
#include "boot/settings/SystemSettingsModel.h"
#include "boot/title/TitleOpeningPanel.h"
#include "boot/title/VersionLabel.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "input/InputHub.h"
#include "presentation/records/ModeLevelSettings.h"
#include "presentation/widgets/SoundButton.h"
#include "presentation/sound/SoundHelper.h"
#include "boot/title/InputInfoPanel.h"

#include "ui/Graphic.h"
#include "ui/Selectable.h"

#include <filesystem>
#include <vector>

namespace {

using namespace engine;
using orvane::EventScriptPlayer;
using orvane::GameState;
using orvane::InputHub;
using orvane::InputLock;
using orvane::ModalMessageDialog;
using orvane::TitleMenu;
using titletest::TitleTest;

// Sets up the states the title can start from and records script starts. Tests call WriteSave
// before OpenTitle, because the boot has to find the file, and WatchStarts before ConfirmNewGame,
// because starts_ holds only what follows it. Most actions are direct calls on the menu, followed
// by single steps where the effect shows a frame later.
class TitleMenuTest : public TitleTest {
protected:
    // A save in slot 0 that continues at the village (map 1) by day.
    void WriteSave() {
        orvane::SaveDataBufferT save = orvane::testing::FullSave();
        save.LastMap = std::make_shared<orvane::LastMapInfoT>(orvane::LastMapInfoT{"1", 0.0f, 0.0f, 0.0f});
        WriteSlotSave(0, save);
    }
    // An empty button list passes for either value. The extra panel test asks for both states in
    // turn, so with buttons present it sees the change and not just one fixed state.
    static bool AllButtons(const Ref<TitleMenu>& title, bool interactable) {
        for (const auto& button : title->Buttons)
            if (button->interactable() != interactable) return false;
        return true;
    }
    // Confirms a new game at the normal level the way the menu's New Game button does.
    static void ConfirmNewGame(const Ref<TitleMenu>& title) {
        // Selecting the level opens the dialog within the call, so the check below needs no frame
        // in between.
        title->gameObject()->GetComponent<orvane::ModeLevelSettings>()->SelectLevel0();
        ASSERT_TRUE(ModalMessageDialog::IsOpen());
        Step();  // the frame that opened the dialog presses none of its buttons
        ModalMessageDialog::Instance()->OnFirstButton();
    }
    // Every script start from here on: its name and whether input was blocked as it started (seen
    // before the title's own handler, which was added later).
    struct Start {
        std::string script;
        bool blocked;
        bool operator==(const Start&) const = default;
    };
    void WatchStarts() {
        EventScriptPlayer::EventStarted().Add([this] {
            starts_.push_back({EventScriptPlayer::Instance()->CurrentScript()->Name(), InputHub::HasLock(InputLock::Block)});
        });
    }
    // The count is a total since WatchStarts and not a number of new starts: the second new game
    // in a test waits for 2.
    bool StepUntilStarts(size_t count, int maxFrames = 600) {
        return StepUntil([&] { return starts_.size() >= count; }, maxFrames);
    }
    std::vector<Start> starts_;
};

TEST_F(TitleMenuTest, WithoutASaveNewGameIsSelectedAndTheMenuTakesInputOnceBooted) {
    // The start-up is run by hand instead of through BootOn, so that the menu can be seen disabled
    // in the frame before the boot has ended.
    RuntimeInitialize::RunBeforeFirstScene();
    SceneManager::LoadScene("Title");
    RuntimeInitialize::Run(RuntimeInitializeLoadType::AfterSceneLoad);
    Step();
    const auto title = Title();
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->enabled()) << "disabled until booted";
    ASSERT_TRUE(StepUntilBootEnds());
    ASSERT_TRUE(StepUntil([&] { return title->enabled(); }, 3));
    EXPECT_FALSE(title->ContinueButton->gameObject()->activeSelf());
    EXPECT_EQ(title->GetDefaultSelection(), title->NewGameButton);
    // The selection is read one frame after the menu is enabled, while the default selection can
    // be asked for at once.
    Step();
    EXPECT_EQ(Selected(), title->NewGameButton->gameObject());
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block | InputLock::Gameplay));
    EXPECT_EQ(orvane::SoundHelper::CurrentMusicName(), orvane::AssetManager::Instance()->GetAssetSlot26()->GetName());
    for (const auto& button : title->Buttons) EXPECT_TRUE(button->SoundEnabled()) << button->name();
    EXPECT_EQ(Object::FindObjectOfType<orvane::VersionLabel>()->GetComponent<ui::TMP_Text>()->text(), "Ver. 0.1");
    title->OpenStorePage();
    EXPECT_EQ(Application::OpenedURLs().back(), "https://store.steampowered.com/app/3141590/");
}

TEST_F(TitleMenuTest, WithASaveContinueIsShownAndSelected) {
    WriteSave();
    const auto title = OpenTitle();
    ASSERT_TRUE(title && title->enabled());
    EXPECT_TRUE(GameState::SaveExists);
    EXPECT_TRUE(title->ContinueButton->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(Selected(), title->ContinueButton->gameObject());
}

TEST_F(TitleMenuTest, WhileTheExtraPanelIsOpenTheButtonsAreNotInteractable) {
    const auto title = OpenTitle();
    // Opening selects the panel's first element within the call, but the blocked state and the
    // buttons are read only after a step. On closing, the default selection is read one frame
    // later still.
    title->OpenExtraPanel();
    EXPECT_EQ(Selected(), title->ExtraPanelFirst->gameObject());
    Step();
    EXPECT_TRUE(title->Blocked.Value());
    EXPECT_TRUE(AllButtons(title, false));
    // The panel's Back button.
    title->gameObject()->GetComponent<orvane::PagedTextViewer>()->Close();
    Step();
    EXPECT_FALSE(title->Blocked.Value());
    EXPECT_TRUE(AllButtons(title, true));
    Step();
    EXPECT_EQ(Selected(), title->NewGameButton->gameObject()) << "the default selection again";
}

TEST_F(TitleMenuTest, CancelShowsTheInfoPanelWhoseCancelReopensTheMenu) {
    const auto title = OpenTitle();
    const auto panel = title->InfoPanel;
    const auto cursorSound = orvane::AssetManager::Instance()->GetAssetSlot06();
    // Plays2D counts from the start of the test, so the sound is measured as a difference from
    // this value.
    const int cursorBefore = Plays2D(cursorSound);
    title->OnCancel();
    EXPECT_FALSE(title->MenuRoot->activeSelf());
    EXPECT_FALSE(title->MenuGraphic->enabled());
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    Step();
    EXPECT_EQ(Plays2D(cursorSound) - cursorBefore, 1) << "opening points at target 2 once";
    EXPECT_EQ(Selected(), panel->Target2);
    EXPECT_EQ(panel->TitleText->text(), "Mouse");
    EXPECT_EQ(panel->DescriptionText->text(),
              "Choose with the arrow keys, the stick or the pointer; confirm with Enter or the south button.");
    EXPECT_FLOAT_EQ(panel->Cursor->transform()->position().y, panel->Target2->transform()->position().y + 4.0f);

    // Only the selection changes; the panel has to follow it in the next frame with the texts and
    // the cursor.
    ui::EventSystem::current()->SetSelectedGameObject(panel->Target4);  // as the player's navigation does
    Step();
    EXPECT_EQ(panel->TitleText->text(), "Back to the menu");
    EXPECT_EQ(panel->DescriptionText->text(), "Press Backspace or the east button to go back to the menu.");
    EXPECT_FLOAT_EQ(panel->Cursor->transform()->position().x, panel->Target4->transform()->position().x);

    // Cancel while the modal dialog is open does nothing.
    ModalMessageDialog::Open("A message", "OK", [] { ModalMessageDialog::Close(); }, "", nullptr);
    Press(Keys()->backspaceKey());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ModalMessageDialog::Close();

    const auto backSound = orvane::AssetManager::Instance()->GetAssetSlot05();
    const int backBefore = Plays2D(backSound);
    Press(Keys()->backspaceKey());
    EXPECT_EQ(Plays2D(backSound) - backBefore, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(title->MenuRoot->activeSelf());
    EXPECT_TRUE(title->MenuGraphic->enabled());
    EXPECT_EQ(Selected(), title->NewGameButton->gameObject());
}

TEST_F(TitleMenuTest, ContinueIsRefusedWhileBusyLoadingOrDisabledAndAFailedOneHidesTheButton) {
    WriteSave();
    auto title = OpenTitle();
    // Kept for comparison after the three refusals: a continue that got through would have put a
    // loaded save in its place.
    const auto save = GameState::CurrentSave;
    const auto assets = orvane::AssetManager::Instance();
    assets->IsLoading = true;
    title->OnContinue();
    assets->IsLoading = false;
    title->set_enabled(false);
    title->OnContinue();
    title->set_enabled(true);
    const auto director = orvane::SceneDirector::Instance();
    // Switching to the title itself keeps the director busy and still ends on a title scene, which
    // the second half of the test needs.
    director->SwitchScene({"Title", orvane::SceneRoot::CreateParameter(), {}, {}, {}});
    title->OnContinue();  // while the director switches: refused, so it cannot make the director throw
    EXPECT_EQ(GameState::CurrentSave, save) << "no refused continue loaded the save";
    ASSERT_TRUE(StepUntil([&] { return !director->IsBusy(); }));
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);

    // The save is gone from the slot cache: the continue fails and Continue goes away.
    title = Title();
    ASSERT_TRUE(title->ContinueButton->gameObject()->activeSelf());
    const auto slot = folder_ / orvane::SaveFileStorage::GetSlotFileName(0);
    std::filesystem::remove(slot);
    // The backup goes too, so that the refresh below finds neither file for slot 0.
    std::filesystem::remove(orvane::SaveFileStorage::GetBackupPath(slot.string()));
    Finish(orvane::SaveManager::RefreshAllSlotsAsync());
    // No frame is stepped before the checks: the failure is known within the call, which hides
    // Continue and leaves the rest of the menu as it was.
    title->OnContinue();
    EXPECT_FALSE(title->ContinueButton->gameObject()->activeSelf());
    EXPECT_TRUE(title->enabled()) << "the menu stays usable";
    EXPECT_TRUE(title->MenuRoot->activeSelf());
}

TEST_F(TitleMenuTest, ContinueResumesTheLatestSaveAtItsMap) {
    WriteSave();
    const auto title = OpenTitle();
    const auto decide = orvane::AssetManager::Instance()->GetAssetSlot04();
    const int decideBefore = Plays2D(decide);
    title->OnContinue();
    EXPECT_FALSE(title->enabled());
    EXPECT_FALSE(title->MenuRoot->activeSelf());
    EXPECT_FALSE(title->Decoration->activeSelf());
    EXPECT_FALSE(Find("Version")->activeSelf());
    EXPECT_EQ(Plays2D(decide) - decideBefore, 1);
    ASSERT_TRUE(GameState::CurrentSave);
    EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
    const auto director = orvane::SceneDirector::Instance();
    // The menu's fade of 0.3 s is 18 frames, with 3 to spare. The start of the switch is awaited
    // before its end, since a director that has not begun could already count as idle.
    ASSERT_TRUE(StepUntil([&] { return director->IsSwitching(); }, Frames(0.3) + 3));
    ASSERT_TRUE(StepUntil([&] { return !director->IsBusy(); }));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Village_Day");
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block | InputLock::Ui)) << "the title took its lock with it";
}

TEST_F(TitleMenuTest, ANewGameHandsTheOpeningScriptToThePlayerWithTheLocksSwappedAtItsStart) {
    const auto title = OpenTitle();
    // Has to come before the new game is confirmed: the watcher must be registered ahead of the
    // title's own handler to see the Block lock before that handler releases it.
    WatchStarts();
    ConfirmNewGame(title);
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_FALSE(title->enabled());
    EXPECT_FALSE(title->MenuRoot->activeSelf());
    EXPECT_EQ(GameState::LocaleIndex, 0) << "the normal level";
    // Both timings count from here: the panel starts after about 30 frames and the script after
    // about 210, which is the 0.5 s fade plus 3.0 s of animation.
    const int confirmed = Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return title->OpeningPanel->IsPlaying(); }, Frames(0.5) + 5));
    EXPECT_NEAR(Time::frameCount() - confirmed, Frames(0.5), 3) << "after the menu's fade";
    ASSERT_TRUE(StepUntilStarts(1));
    EXPECT_NEAR(Time::frameCount() - confirmed, Frames(3.5), 6) << "after the opening animation";
    // The recorded true and the released lock checked next belong together: input was still
    // blocked when the start was announced, and the title's handler lifted the block in response.
    EXPECT_EQ(starts_, (std::vector<Start>{{"Opening", true}}));
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block));
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
    ASSERT_TRUE(GameState::CurrentSave);
    EXPECT_EQ(GameState::CurrentSave->Slot(), 0);
    // The opening's lines prepare, then run (its video has no panel to play on here); its last line
    // changes the map, and the script ends with that scene switch.
    ASSERT_TRUE(StepUntil([] { return !EventScriptPlayer::IsPlaying(); }, Frames(8.0)));
    EXPECT_FALSE(TitleMenu::OpeningScriptHandle().IsValid()) << "released once the script finished";

    // A second new game in the run: the started handler is there once, not twice. (Counted once the
    // title is back: the village the opening led to had handlers of its own.)
    SceneManager::LoadScene("Title");
    Step();
    // Taken after the first new game, so the title's handler is already included. If the second
    // new game added it again, the count would be one higher.
    const size_t handlers = EventScriptPlayer::EventStarted().size();
    ConfirmNewGame(Title());
    ASSERT_TRUE(StepUntilStarts(2));
    EXPECT_EQ(EventScriptPlayer::EventStarted().size(), handlers);
    EXPECT_EQ(starts_, (std::vector<Start>{{"Opening", true}, {"Opening", true}}));
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block));
    EXPECT_EQ(Debug::CountOf(LogType::Error) + Debug::CountOf(LogType::Exception), 0u);
}

TEST_F(TitleMenuTest, AnOpeningScriptThatFindsAnEventPlayingIsQueuedAndSwapsTheLocksWhenItStarts) {
    const auto title = OpenTitle();
    ConfirmNewGame(title);
    // Forty frames cover the 30 of the menu's fade. The event must start only after the opening
    // panel plays, because one already playing at the end of the fade stops the new game
    // altogether, as the next test shows.
    ASSERT_TRUE(StepUntil([&] { return title->OpeningPanel->IsPlaying(); }, 40));
    const auto player = EventScriptPlayer::Instance();
    player->SetPlaying(true);  // an event starts meanwhile
    // The queue fills when the 3.0 s animation ends, 180 frames on, with 6 to spare.
    ASSERT_TRUE(StepUntil([&] { return !player->PlayQueue().empty(); }, Frames(3.0) + 6));
    EXPECT_EQ(player->PlayQueue().front().Script->Name(), "Opening");
    // Queued is not started: the block has to stay until the script really begins.
    EXPECT_TRUE(InputHub::HasLock(InputLock::Block));
    player->SetPlaying(false);  // that event ends
    // Starts the queued script within the call, so the swapped locks are checked without a step.
    ASSERT_TRUE(player->PlayNextQueued());
    EXPECT_EQ(player->CurrentScript()->Name(), "Opening");
    EXPECT_FALSE(InputHub::HasLock(InputLock::Block));
    EXPECT_TRUE(InputHub::HasLock(InputLock::Ui));
}

TEST_F(TitleMenuTest, ANewGameAskedWhileAnEventPlaysEndsAfterTheFadeAndTheBackChoiceKeepsTheMenu) {
    const auto title = OpenTitle();
    // The second choice: the dialog closes, the menu stays as it was.
    title->gameObject()->GetComponent<orvane::ModeLevelSettings>()->SelectLevel2();
    EXPECT_EQ(GameState::LocaleIndex, 2);
    Step();
    ModalMessageDialog::Instance()->OnSecondButton();
    EXPECT_FALSE(ModalMessageDialog::IsOpen());
    EXPECT_TRUE(title->enabled());
    EXPECT_TRUE(title->MenuRoot->activeSelf());

    const auto player = EventScriptPlayer::Instance();
    // Set before the confirmation, unlike in the test above, so the event is already playing when
    // the fade ends.
    player->SetPlaying(true);
    ConfirmNewGame(title);
    // At 240 frames this runs past the 210 after which a normal new game starts its script, so a
    // late start would be noticed.
    for (int i = 0; i < Frames(4.0); ++i) Step();
    EXPECT_FALSE(title->OpeningPanel->IsPlaying());
    EXPECT_FALSE(TitleMenu::OpeningScriptHandle().IsValid()) << "nothing more happened";
    EXPECT_TRUE(player->PlayQueue().empty());
    EXPECT_FALSE(title->enabled()) << "the menu stays disabled";
    player->SetPlaying(false);
}

TEST_F(TitleMenuTest, QuitCommitsTheSettingsOnAWorkerAndQuitsHalfASecondLater) {
    const auto title = OpenTitle();
    const auto model = orvane::SystemSettingsModel::Instance();
    model->Channel2Volume->SetValue(37);
    // The commit replaces StoredSave, so a value different from this one tells that the worker's
    // result has arrived.
    const auto basis = model->StoredSave;
    title->StartQuit();
    EXPECT_TRUE(InputHub::HasLock(InputLock::Block));
    ASSERT_TRUE(StepUntil([&] { return model->StoredSave != basis; }, 10));
    // The half second is counted from the commit and not from StartQuit, since the worker's time
    // varies. The file is read back before the quit to show that the new volume was already
    // written.
    const int committed = Time::frameCount();
    EXPECT_EQ(ReadSystemSave()->Channel2Volume, 37);
    EXPECT_FALSE(Application::isQuitting());
    ASSERT_TRUE(StepUntil([] { return Application::isQuitting(); }, Frames(0.5) + 5));
    EXPECT_NEAR(Time::frameCount() - committed, Frames(0.5), 2);
}

}  // namespace
