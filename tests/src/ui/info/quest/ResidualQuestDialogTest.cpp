// The residual-thoughts page from its bundled prefab, over the bundled tables and texts: the prompt
// chosen when shown, the dialog chosen at the press, cancelling back to the page, starting the
// quest script, and giving the quest up (records reset, travel to the quest's map before the save
// is written) with and without what the save and the travel need.
#include "ui/info/quest/ResidualQuestDialog.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/localization/StringTableCache.h"
#include "save/GameSaveData.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/system/MenuCloseListener.h"

#include "src/masterdata/Catalogs.h"
#include "src/ui/menu/OptionsFixture.h"
#include "support/CharacterStubs.h"
#include "support/WorkerWaits.h"

#include "addressables/Addressables.h"
#include "localization/StringTable.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace residual_quest_dialog_test {

using namespace optionstest;
using engine::Debug;
using engine::LogType;
using orvane::GameState;
using orvane::GlobalGameState;
using orvane::ResidualQuestDialog;

constexpr int32_t Quest = 5001;  // bundled: map 3, entry (4, 0, -6.5), steps rt5001_step1 and rt5001_step2
// Looked for in the captured log where no save may start.
constexpr const char* SavingLog = "GameState: saving the play-through";

// The scene's exit hub: records each map change with what the save had done by then.
class TravelRecorder : public engine::MonoBehaviour, public orvane::IGameObjectList {
public:
    // A snapshot taken inside the call. Read after the call, the same values could no longer show
    // what had happened before the travel and what came later.
    struct Change {
        int32_t map;
        bool saveWritten;
        std::optional<std::string> savedMap;
        bool menuShown;
    };
    // Optional: while it is unset, menuShown is recorded as false.
    Ref<GameObject> menu;
    std::vector<Change> changes;
    std::vector<Ref<GameObject>> exits;
    const std::vector<Ref<GameObject>>& ExitObjects() const override { return exits; }
    std::shared_ptr<orvane::SpawnPoints> Points() const override { return nullptr; }
    void SetExitArmed(bool) override {}
    void SetExitObjectsActive(bool) override {}
    // Records and does not travel, so the test stays in its scene and can compare the order of
    // closing, saving and leaving.
    void ChangeMap(int32_t mapId) override {
        changes.push_back({mapId, GameState::IsSlotSaved(0), GameState::GetLastMapInfo().MapIdText, menu && menu->activeSelf()});
    }
};

// Each test shows the page, presses the gamepad's west button to open the dialog, answers through
// the dialog's button handlers and then reads the game state. RunQuest prepares a quest that can
// be given up, and its two switches leave out one of the things the travel depends on.
class ResidualQuestDialogTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        host = mdtest::BundledHost();
        auto prefab = addressables::Addressables::LoadAssetAsync<GameObject>("UI/Prefab/ResidualQuestPage").WaitForCompletion();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page and
        // dialog without checking them.
        ASSERT_TRUE(prefab);
        page = engine::Object::Instantiate(prefab);
        dialog = page->GetComponent<ResidualQuestDialog>();
        ASSERT_TRUE(dialog);
        listener = dialog->CloseListener;
        ASSERT_TRUE(listener);
        // Drops what loading has logged, so the counts and searches in the tests cover their own
        // steps.
        Debug::ClearCaptured();
    }

    // Looks up the expected text in the same tables the page uses, so the tests hold no wording. A
    // missing entry is reported as a failure and yields an empty string, because a fatal check
    // cannot be used in a function that returns a value.
    static std::string Text(std::string_view table, std::string_view key) {
        const auto strings = orvane::StringTableCache::GetTable(std::string(table));
        const auto* entry = strings ? strings->GetEntry(std::string(key)) : nullptr;
        EXPECT_TRUE(entry) << table << "/" << key;
        return entry ? entry->GetLocalizedString() : std::string();
    }
    static std::string DialogText(std::string_view key) { return Text(ResidualQuestDialog::DialogTable, key); }
    std::string Prompt() const { return dialog->PromptText->text(); }

    void Show() {
        page->SetActive(true);
        Player::Step();
    }
    // The secondary action opens the dialog; a frame later its buttons take presses.
    void PressConfirm() {
        // The release frame of Tap is also the frame the dialog needs before its buttons respond.
        Tap(pad->buttonWest());
        // This ends the helper alone. The calling test carries on after a failure here.
        ASSERT_TRUE(orvane::ModalMessageDialog::IsOpen());
    }
    void Tap(inputsys::ButtonControl& button) {
        button.Press();
        Player::Step();
        button.Release();
        Player::Step();
    }

    // The running quest 5001 with its first step counted, its progress and the scene's exit hub.
    void RunQuest(bool withProgress = true, bool withHub = true) {
        // Puts the quest among both the active and the accepted ones. The tests below check the
        // two separately.
        GameState::Collection.Register(Quest, false);
        GameState::IsQuestActive = true;
        GameState::Flags.Increment("rt5001_step1");
        // Slot 0 is also the one that the recorder and the final wait ask about.
        GameState::CurrentSave = std::make_shared<orvane::GameSaveData>(0);
        if (withProgress) {
            progress = orvane::QuestProgress::Create();
            progress->Refresh(*host->GetAll<orvane::ResidualThoughtsQuestData>());
        } else {
            // Clears the current quest explicitly, so no progress from elsewhere can stand in for
            // the missing one.
            GlobalGameState::SetCurrentQuest(nullptr);
        }
        if (withHub) {
            // The hub is registered in the scene directory under the same name as its object,
            // which lets the dialog find this recorder as the scene's hub.
            hub = GameObject::Create(orvane::IGameObjectList::HubObjectName)->AddComponent<TravelRecorder>();
            auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
            directory->Registry->RegisterObject(hub->gameObject(), orvane::IGameObjectList::HubObjectName);
        }
    }

    // A member, so that it can use the fixture's protected helpers. The two tests at the end run
    // it once for each missing part.
    void GiveUpWithout(bool progressMissing);

    Ref<orvane::MasterDataHost> host;
    Ref<GameObject> page;
    Ref<ResidualQuestDialog> dialog;
    Ref<orvane::MenuCloseListener> listener;
    // Null unless RunQuest created it, like the hub below.
    std::shared_ptr<orvane::QuestProgress> progress;
    Ref<TravelRecorder> hub;
};

TEST_F(ResidualQuestDialogTest, ThePromptIsChosenWhenShownAndTheDialogAtThePress) {
    Show();
    EXPECT_EQ(Prompt(), Text(ResidualQuestDialog::PromptTable, ResidualQuestDialog::PromptIdleKey));
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(Prompt().empty());

    // A quest starts while the page shows: the prompt stays, the press asks to give it up.
    GameState::IsQuestActive = true;
    // The prompt and the dialog read the same state at different moments: the prompt when the page
    // input comes on, the dialog when the button is pressed. Changing the state in between makes
    // the two disagree, which is what the next lines check.
    PressConfirm();
    EXPECT_EQ(Prompt(), Text(ResidualQuestDialog::PromptTable, ResidualQuestDialog::PromptIdleKey));
    EXPECT_EQ(Message(), DialogText(ResidualQuestDialog::GiveUpMessageKey));
    EXPECT_EQ(Dialog()->FirstLabel->text(), DialogText(ResidualQuestDialog::GiveUpConfirmKey));
    EXPECT_EQ(Dialog()->SecondLabel->text(), DialogText(ResidualQuestDialog::GiveUpCancelKey));
    EXPECT_FALSE(dialog->PageInput->enabled()) << "the page input is off";
    // With the flag off, the menu's own cancel handling leaves the page open while the dialog is
    // above it.
    EXPECT_FALSE(listener->CloseFlag());

    // The menu's cancel does not close the page under the dialog; a second press opens nothing new.
    Tap(pad->buttonEast());
    Tap(pad->buttonWest());
    EXPECT_TRUE(page->activeSelf());

    // The second button is the one that backs out. It undoes what opening did: the close flag and
    // the page input come back on.
    Dialog()->OnSecondButton();
    EXPECT_FALSE(orvane::ModalMessageDialog::IsOpen());
    EXPECT_TRUE(listener->CloseFlag());
    EXPECT_TRUE(dialog->PageInput->enabled());
    EXPECT_TRUE(page->activeSelf()) << "cancel returns to the page";
    EXPECT_EQ(Prompt(), Text(ResidualQuestDialog::PromptTable, ResidualQuestDialog::PromptActiveKey))
        << "the page input came back on";

    // Either variant can be opened whatever the state.
    dialog->OpenStartDialog();
    EXPECT_EQ(Message(), DialogText(ResidualQuestDialog::StartMessageKey));
    EXPECT_EQ(Dialog()->FirstLabel->text(), DialogText(ResidualQuestDialog::StartConfirmKey));
    EXPECT_EQ(Dialog()->SecondLabel->text(), DialogText(ResidualQuestDialog::StartCancelKey));
    // Backs out in code, without a button, so the test does not end with an open dialog.
    dialog->Cancel();
    EXPECT_EQ(Debug::CountOf(LogType::Error), 0u);
}

TEST_F(ResidualQuestDialogTest, StartingClosesTheMenuAndPlaysTheStartScript) {
    Show();
    // The second round proves that a start leaves nothing behind that would prevent another one.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        // The bundled start script sets its quest going; as if it had been given up since.
        orvane::GameState::IsQuestActive = false;
        // Asked for again in each round, because the round before has closed the menu and played a
        // script.
        orvane::InputHub::AddLock(orvane::InputLock::Ui);
        page->SetActive(true);
        PressConfirm();
        EXPECT_EQ(Message(), DialogText(ResidualQuestDialog::StartMessageKey));
        Dialog()->OnFirstButton();
        EXPECT_FALSE(orvane::ModalMessageDialog::IsOpen());
        EXPECT_FALSE(page->activeSelf()) << "the menu closed";
        const auto player = orvane::EventScriptPlayer::Instance();
        // Fatal, because the script's name is read through the pointer next.
        ASSERT_TRUE(player->CurrentScript()) << "the script may be started again";
        EXPECT_EQ(player->CurrentScript()->Name(), ResidualQuestDialog::StartScriptName);
        // Lets the script finish, so the next round starts with an idle player. The limit turns a
        // script that hangs into a failure.
        ASSERT_TRUE(Player::RunUntil([] { return !orvane::EventScriptPlayer::IsPlaying(); }, 30));
    }
}

TEST_F(ResidualQuestDialogTest, GivingUpResetsTheQuestAndTravelsBeforeTheSaveIsWritten) {
    RunQuest();
    auto hudObject = GameObject::Create("Hud");
    auto hud = hudObject->AddComponent<orvane::HudRoot>();
    auto loaderObject = GameObject::Create("Loader");
    // The loader is inactive while it gets its canvas and is switched on afterwards, so it wakes
    // with the canvas already in place.
    loaderObject->SetActive(false);
    hud->windowLoader = loaderObject->AddComponent<orvane::UiWindowLoader>();
    hud->windowLoader->canvas = loaderObject->AddComponent<ui::Canvas>();
    loaderObject->SetActive(true);
    auto unitWindows = GameObject::Create("UnitWindows");
    hud->windowLoader->unitWindowContainer = unitWindows;
    // Giving up also has to drop the current target, so there must be one to drop.
    auto target = GameObject::Create("Target")->AddComponent<testsupport::RecordingCharacter>();
    GameState::TargetHolder.SetValue(Ref<orvane::CharacterBase>(target.get()));

    // Lets the recorder note whether the menu was still showing when the travel began.
    hub->menu = page;
    Show();
    // The quest was running before the page was shown, so the prompt is the active one from the
    // start, unlike in the first test.
    EXPECT_EQ(Prompt(), Text(ResidualQuestDialog::PromptTable, ResidualQuestDialog::PromptActiveKey));
    PressConfirm();
    Dialog()->OnFirstButton();

    EXPECT_FALSE(page->activeSelf()) << "the menu closed";
    EXPECT_FALSE(orvane::ModalMessageDialog::IsOpen());
    EXPECT_FALSE(GameState::IsQuestActive);
    EXPECT_FALSE(GameState::Flags.HasCount("rt5001_step1")) << "the quest's step flags are reset";
    EXPECT_TRUE(progress->EndPending());
    EXPECT_TRUE(progress->ChangePending());
    EXPECT_FALSE(GameState::Collection.IsActive(Quest));
    EXPECT_FALSE(GameState::Collection.IsAccepted(Quest));
    EXPECT_FALSE(GameState::TargetHolder.Value());
    // The container is destroyed at the end of the frame, so its reference turns empty only after
    // a step.
    Player::Step();
    EXPECT_FALSE(unitWindows) << "the unit windows closed";

    // Exactly one travel, and a fatal check because the entry is read by index below.
    ASSERT_EQ(hub->changes.size(), 1u);
    EXPECT_EQ(hub->changes[0].map, 1) << "the quest's map";
    EXPECT_EQ(hub->changes[0].savedMap, std::optional<std::string>("1")) << "the save was started with the quest's map";
    EXPECT_FALSE(hub->changes[0].saveWritten) << "the travel does not wait for the save";
    EXPECT_FALSE(hub->changes[0].menuShown) << "the menu closed first";
    const orvane::LastMapInfoT saved = GameState::GetLastMapInfo();
    // The saved position is the entry point of the quest, so a loaded game would resume there and
    // not where the player gave up.
    EXPECT_FLOAT_EQ(saved.PositionX, 4.0f);
    EXPECT_FLOAT_EQ(saved.PositionZ, -6.5f);
    // The write finishes outside the call that started it, so the test steps frames until the slot
    // reports a save.
    EXPECT_TRUE(support::StepUntilDone([] { return GameState::IsSlotSaved(0); }, "the give-up save"));
}

TEST_F(ResidualQuestDialogTest, GivingUpWithoutARegisteredQuestOnlyResets) {
    RunQuest();
    // Leaves a contradictory state: the quest flag is on and the quest accepted, but nothing is
    // active that could be given up.
    GameState::Collection.RemoveActive(Quest);  // accepted, no longer under way
    Show();
    PressConfirm();
    Dialog()->OnFirstButton();
    EXPECT_FALSE(GameState::IsQuestActive);
    EXPECT_TRUE(progress->EndPending());
    EXPECT_TRUE(progress->ChangePending());
    EXPECT_TRUE(GameState::Collection.IsAccepted(Quest)) << "no quest row to give up";
    // The hub is present, so the missing travel comes from the missing active quest and not from a
    // missing hub.
    EXPECT_TRUE(hub->changes.empty());
    EXPECT_FALSE(Debug::Contains(LogType::Log, SavingLog));
}

// Giving up without the quest progress or without the scene's exit hub: the quest is still given up,
// but nothing is saved and nobody travels.
void ResidualQuestDialogTest::GiveUpWithout(bool progressMissing) {
    // The one flag feeds both switches in opposite senses: true leaves out the progress and keeps
    // the hub, false does the reverse.
    RunQuest(!progressMissing, progressMissing);
    Show();
    PressConfirm();
    Dialog()->OnFirstButton();
    EXPECT_FALSE(GameState::IsQuestActive);
    EXPECT_FALSE(GameState::Flags.HasCount("rt5001_step1"));
    EXPECT_FALSE(GameState::Collection.IsActive(Quest));
    EXPECT_FALSE(GameState::Collection.IsAccepted(Quest));
    // One of hub and progress is null in each run, so each is checked only where it exists.
    if (hub) {
        EXPECT_TRUE(hub->changes.empty());
    }
    if (progress) {
        EXPECT_TRUE(progress->EndPending());
    }
    // Both causes end in the same logged error.
    EXPECT_TRUE(Debug::Contains(LogType::Error, ResidualQuestDialog::NoMapChangeLog));
    EXPECT_FALSE(Debug::Contains(LogType::Log, SavingLog));
    // The missing part is noticed and reported. Running into a null reference would have been
    // captured as an exception.
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
}

TEST_F(ResidualQuestDialogTest, GivingUpWithoutAQuestProgressNeitherSavesNorTravels) { GiveUpWithout(true); }

TEST_F(ResidualQuestDialogTest, GivingUpWithoutAMapHubNeitherSavesNorTravels) { GiveUpWithout(false); }

}  // namespace residual_quest_dialog_test
