/*
 * Drives the quest popup through the real quest collection, HUD sequencer, input hub and world
 * pause, over the bundled quest tables. A test accepts or completes a quest, steps frames until
 * the popup opens, lets the one-second opening animation play and confirms with the gamepad's back
 * action. While open, the popup holds the world paused and the UI locked, and the last confirm
 * must release both. Acceptances replace one another, while completions queue and are shown latest
 * first. Confirming a residual completion also saves and changes the map, through a hub found by
 * name in the scene's object registry.
 */
#include "presentation/popups/QuestNoticePopup.h"

#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "presentation/scene/IGameObjectList.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "input/InputHub.h"
#include "presentation/time/WorldPauseController.h"
#include "save/AchievementId.h"
#include "save/GameSaveData.h"
#include "save/AchievementService.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "src/masterdata/Catalogs.h"
#include "src/presentation/EventUiFixture.h"
#include "support/WorkerWaits.h"

#include "engine/Engine.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "steam/StoreClient.h"
#include "steam/StoreClientSettings.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace engine;
using orvane::GameState;
using orvane::GlobalGameState;
using orvane::InputHub;
using orvane::InputLock;
using orvane::QuestNoticePopup;

// The exit hub of a scene: records the maps it was asked to change to.
class RecordingHub : public MonoBehaviour, public orvane::IGameObjectList {
public:
    // One entry for each request, in order, so an empty list means no map change was asked for.
    std::vector<int32_t> changes;
    std::vector<Ref<GameObject>> exits;
    const std::vector<Ref<GameObject>>& ExitObjects() const override { return exits; }
    std::shared_ptr<orvane::SpawnPoints> Points() const override { return nullptr; }
    void SetExitArmed(bool) override {}
    void SetExitObjectsActive(bool) override {}
    void ChangeMap(int32_t mapId) override { changes.push_back(mapId); }
};

constexpr int32_t MainQuest = 1;        // in the bundled quest table
constexpr int32_t ResidualQuest = 5001;  // in the bundled residual-thought table, map 1 at (4, 0, -6.5)

// A HUD with the quest popup, in a running world with a battle context, over the bundled tables.
// Every panel carries a one-second opening animation.
struct PopupScene {
    Ref<orvane::MasterDataHost> host;
    Ref<orvane::HudRoot> hud;
    Ref<orvane::HudPopupSequencer> sequencer;
    Ref<orvane::BattleContext> battle;
    Ref<QuestNoticePopup> popup;
    std::shared_ptr<RuntimeAnimatorController> controller = orvane::testing::OneShotController(1.0f);
    inputsys::Gamepad* pad = nullptr;

    PopupScene() {
        // Step counts depend on this rate: the one-second animation takes 60 frames, so 65 steps
        // outlast it and 20 do not.
        Player::SetFrameRate(60);
        // The store client is made to fail its start, so the tests do not depend on a running
        // store; achievements are checked in the service's pending list instead.
        steam::StoreClient::Configure(steam::StoreClientSettings{.StartFails = true});
        host = mdtest::BundledHost();
        pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
        InputHub::Initialize("");
        GlobalGameState::GetWorldPause();
        // The popup opens only while a battle context exists; without this one a completion would
        // wait forever.
        battle = GameObject::Create("Battle")->AddComponent<orvane::BattleContext>();

        auto hudObject = GameObject::Create("Hud");
        hud = hudObject->AddComponent<orvane::HudRoot>();
        sequencer = hudObject->AddComponent<orvane::HudPopupSequencer>();
        // The popup raises this canvas's sorting order to 100 while open and puts it back to 0 on
        // closing.
        sequencer->canvas = hudObject->AddComponent<ui::Canvas>();
        hud->manager = sequencer;

        auto object = GameObject::Create("QuestPopup");
        popup = object->AddComponent<QuestNoticePopup>();
        popup->FadeGraphic = GameObject::Create("Backdrop")->AddComponent<ui::Image>();
        // Starts disabled, so finding it enabled later proves that the popup turned it on.
        popup->FadeGraphic->set_enabled(false);
        popup->MainAcceptedPanel = Panel<orvane::QuestAcceptedPanel>("MainAccepted", &popup->MainAcceptedAnimator);
        popup->MainAcceptedPanel->DescriptionText = Text();
        popup->MainAcceptedPanel->NameText = Text();
        popup->MainAcceptedPanel->TitleText = Text();
        popup->MainAcceptedPanel->IconImage = GameObject::Create("Icon")->AddComponent<ui::Image>();
        popup->MainCompletedPanel = Panel<orvane::QuestCompletedPanel>("MainCompleted", &popup->MainCompletedAnimator);
        popup->MainCompletedPanel->TitleText = Text();
        popup->MainCompletedPanel->IconImage = GameObject::Create("Icon")->AddComponent<ui::Image>();
        popup->ResidualAcceptedPanel =
            Panel<orvane::ResidualQuestAcceptedPanel>("ResidualAccepted", &popup->ResidualAcceptedAnimator);
        popup->ResidualCompletedPanel =
            Panel<orvane::ResidualQuestCompletedPanel>("ResidualCompleted", &popup->ResidualCompletedAnimator);
        popup->ResidualCompletedPanel->TitleText = Text();
        popup->MainCompletedChain = GameObject::Create("MainChain")->transform();
        popup->ResidualCompletedChain = GameObject::Create("ResidualChain")->transform();
        // Runs one frame before the test body, so start-up is over and the test's own steps count
        // from the first quest event.
        Player::Step();
    }

    Ref<ui::TMP_Text> Text() { return GameObject::Create("Text")->AddComponent<ui::TextMeshProUGUI>(); }

    // Builds a hidden panel and stores its animator in the popup field passed by pointer, so panel
    // and animator share one object. It ends inactive: a panel seen active in a test was shown by
    // the popup.
    template <class T>
    Ref<T> Panel(const std::string& name, Ref<Animator>* animator) {
        auto object = GameObject::Create(name);
        auto panel = object->AddComponent<T>();
        *animator = orvane::testing::AddAnimator(object.get(), controller);
        object->SetActive(false);
        return panel;
    }

    static void Accept(int32_t id) { GameState::Collection.Register(id, true); }
    // A quest that is not active is registered first, so a test can complete one it never
    // accepted. A quest accepted earlier skips that step and is only marked as cleared.
    static void Complete(int32_t id) {
        if (!GameState::Collection.IsActive(id)) GameState::Collection.Register(id, false);
        GameState::Collection.MarkCleared(id, true);
    }
    // Takes two frames, one pressed and one released. The release makes the next call a new press,
    // and both frames count towards any animation that is running.
    void Back() {
        pad->buttonEast().Press();
        Player::Step();
        pad->buttonEast().Release();
        Player::Step();
    }
    static bool WorldRunning() { return GlobalGameState::WorldPause()->IsRunning(); }
    // Looks only at the UI bit, so other input locks that may be held do not affect the answer.
    static bool UiLocked() { return (InputHub::Locks() & InputLock::Ui) != InputLock::None; }
    // The pending list holds names, so the number is turned into its achievement name before the
    // search.
    static bool Queued(int32_t achievement) {
        const auto& pending = orvane::AchievementService::Instance()->SetQueueValue(false)->Pending();
        return std::find(pending.begin(), pending.end(), orvane::AchievementName(achievement)) != pending.end();
    }
};

TEST(QuestNoticePopupTest, TwoAcceptancesInOneFrameShowOnlyTheLatestUntilTheBackActionAfterItsAnimation) {
    PopupScene s;
    ASSERT_TRUE(s.host->Contains<orvane::QuestData>(MainQuest));
    EXPECT_EQ(s.sequencer->QuestPopup.get(), s.popup.get()) << "registered with the HUD manager";
    // Both acceptances arrive before the popup gets a frame. The second overwrites the first, so
    // quest 1 is shown and 5001 is lost.
    PopupScene::Accept(ResidualQuest);
    PopupScene::Accept(MainQuest);
    Player::Step();
    EXPECT_TRUE(s.popup->MainAcceptedPanel->gameObject()->activeSelf());
    EXPECT_FALSE(s.popup->ResidualAcceptedPanel->gameObject()->activeSelf()) << "only the latest is shown";
    // Showing the popup uses up the pending id; 0 means that nothing is waiting.
    EXPECT_EQ(s.popup->PendingAcceptedId, 0);
    EXPECT_FALSE(PopupScene::WorldRunning());
    EXPECT_TRUE(PopupScene::UiLocked());
    EXPECT_EQ(s.sequencer->canvas->sortingOrder(), 100);
    EXPECT_TRUE(s.popup->FadeGraphic->enabled());

    // About 20 of the animation's 60 frames have played, so the back action must be ignored. With
    // the two frames of that press and the 50 after it, more than 70 have passed and the next
    // press closes the popup.
    Player::Step(20);
    s.Back();  // before the opening animation has played
    EXPECT_TRUE(s.popup->IsOpen) << "the back action does nothing yet";
    Player::Step(50);
    EXPECT_FALSE(s.popup->Animating);
    s.Back();
    EXPECT_FALSE(s.popup->IsOpen);
    EXPECT_FALSE(s.popup->MainAcceptedPanel->gameObject()->activeSelf());
    EXPECT_TRUE(PopupScene::WorldRunning());
    EXPECT_FALSE(PopupScene::UiLocked());
    EXPECT_EQ(s.sequencer->canvas->sortingOrder(), 0);
    // Gives an acceptance that had wrongly been queued the time to open.
    Player::Step(5);
    EXPECT_FALSE(s.popup->IsOpen) << "the residual acceptance was replaced, not queued";
}

TEST(QuestNoticePopupTest, ThreeCompletionsChainLatestFirstAndTheLastConfirmResumesAndUnlocks) {
    PopupScene s;
    // All three are queued before the popup's next frame. The newest is taken first, so the order
    // shown is 3, 2, 1.
    for (int32_t id : {1, 2, 3}) PopupScene::Complete(id);
    Player::Step();
    EXPECT_EQ(s.popup->ShownCompletedId, 3) << "the latest first";
    EXPECT_TRUE(s.popup->MainCompletedAnimator->gameObject()->activeSelf());
    EXPECT_FALSE(PopupScene::WorldRunning());
    EXPECT_TRUE(PopupScene::UiLocked());
    EXPECT_TRUE(PopupScene::Queued(51));

    std::vector<int32_t> shown;
    // The confirm of 3 leads to 2 and the confirm of 2 leads to 1. The world must stay paused in
    // between, because the popup never closes while completions remain.
    for (int i = 0; i < 2; ++i) {
        Player::Step(65);
        s.Back();
        EXPECT_TRUE(s.popup->Chaining);
        EXPECT_TRUE(s.popup->IsOpen) << "chained without closing";
        EXPECT_FALSE(PopupScene::WorldRunning());
        // The confirm only starts the chain; the next quest's id is read one frame later.
        Player::Step();
        shown.push_back(s.popup->ShownCompletedId);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 1}));
    Player::Step(2);  // a chained popup's animator stopped at its end: the confirm is armed at once
    s.Back();
    EXPECT_FALSE(s.popup->IsOpen);
    EXPECT_FALSE(s.popup->Chaining);
    EXPECT_TRUE(PopupScene::WorldRunning());
    EXPECT_FALSE(PopupScene::UiLocked());
    // 0 means that no completion is shown. Together with the empty queue it shows that nothing is
    // left over for the next popup.
    EXPECT_EQ(s.popup->ShownCompletedId, 0);
    EXPECT_TRUE(s.popup->CompletedQueue.empty());
}

TEST(QuestNoticePopupTest, AChainOfBothKindsShowsEachPanelAndTheLastConfirmHidesIt) {
    PopupScene s;
    // The main quest is completed first and so shown second, which makes the popup switch panels
    // in the middle of the chain.
    PopupScene::Complete(MainQuest);
    PopupScene::Complete(ResidualQuest);
    Player::Step();
    ASSERT_EQ(s.popup->ShownCompletedId, ResidualQuest) << "the latest first";
    EXPECT_TRUE(s.popup->ResidualCompletedPanel->gameObject()->activeSelf());
    Player::Step(65);
    s.Back();
    ASSERT_TRUE(s.popup->Chaining);
    Player::Step();
    ASSERT_EQ(s.popup->ShownCompletedId, MainQuest);
    EXPECT_TRUE(s.popup->MainCompletedPanel->gameObject()->activeSelf()) << "the main completion shows its own panel";
    EXPECT_FALSE(s.popup->ResidualCompletedPanel->gameObject()->activeSelf()) << "in place of the residual one";
    EXPECT_TRUE(s.popup->MainCompletedChain->gameObject()->activeSelf());
    // The main panel has its own animator, which has not played yet. The opening animation
    // therefore runs in full and needs another 65 frames, unlike a chain within one kind, where
    // the confirm is armed at once.
    EXPECT_TRUE(s.popup->Animating);
    Player::Step(65);
    s.Back();
    EXPECT_FALSE(s.popup->IsOpen);
    // Both panels are checked, since the last confirm must leave neither the current panel nor the
    // earlier one on screen.
    EXPECT_FALSE(s.popup->MainCompletedPanel->gameObject()->activeSelf());
    EXPECT_FALSE(s.popup->ResidualCompletedPanel->gameObject()->activeSelf());
    EXPECT_TRUE(PopupScene::WorldRunning());
    EXPECT_FALSE(PopupScene::UiLocked());
}

TEST(QuestNoticePopupTest, ACompletionWhileTheHudRefusesPopupsWaitsUntilItAllowsThem) {
    PopupScene s;
    // Four conditions hold the popup back, tried one at a time: a paused world, a busy sequencer,
    // a busy battle and no battle context. Each is set before the next frame runs after lifting
    // the one before, so no frame is stepped with all of them clear until the end.
    GlobalGameState::WorldPause()->Pause();
    PopupScene::Complete(MainQuest);
    Player::Step(3);
    EXPECT_FALSE(s.popup->IsOpen);
    GlobalGameState::WorldPause()->Resume();
    s.sequencer->isBusy = true;
    Player::Step(3);
    EXPECT_FALSE(s.popup->IsOpen);
    s.sequencer->isBusy = false;
    s.battle->Busy.SetValue(true);
    Player::Step(3);
    EXPECT_FALSE(s.popup->IsOpen);
    s.battle->Busy.SetValue(false);
    GlobalGameState::SetBattle({});
    Player::Step(3);
    EXPECT_FALSE(s.popup->IsOpen) << "no battle context";
    GlobalGameState::SetBattle(s.battle);
    // The completion was kept through all the refusals, so a single frame is enough to open it.
    Player::Step();
    EXPECT_TRUE(s.popup->IsOpen);
    EXPECT_EQ(s.popup->ShownCompletedId, MainQuest);
}

TEST(QuestNoticePopupTest, AMainCompletionAfterAResidualAcceptanceIsShownAndReportedAsAMainQuest) {
    // After a load no acceptance is known; here the last one was of the other kind.
    PopupScene s;
    auto maps = GameObject::Create("ExitHub")->AddComponent<RecordingHub>();
    auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
    // The hub is registered although no map change is expected. Without it the empty list of
    // changes below would prove nothing.
    directory->Registry->RegisterObject(maps->gameObject(), orvane::IGameObjectList::HubObjectName);
    PopupScene::Accept(ResidualQuest);
    Player::Step(70);
    s.Back();
    ASSERT_FALSE(s.popup->IsOpen);
    // The popup still remembers the residual acceptance here. The completion that follows must
    // pick its panel and achievement from its own quest, not from this flag.
    ASSERT_FALSE(s.popup->IsMain);

    PopupScene::Complete(MainQuest);
    Player::Step();
    EXPECT_TRUE(s.popup->MainCompletedAnimator->gameObject()->activeSelf());
    EXPECT_FALSE(s.popup->ResidualCompletedAnimator->gameObject()->activeSelf());
    EXPECT_TRUE(PopupScene::Queued(51));
    // 51 is queued for a main completion and 53 for a residual one, so only the first may be
    // pending.
    EXPECT_FALSE(PopupScene::Queued(53));
    Player::Step(65);
    s.Back();
    EXPECT_FALSE(s.popup->IsOpen);
    EXPECT_TRUE(maps->changes.empty()) << "a main quest's confirm neither saves nor changes the map";
    EXPECT_FALSE(Debug::Contains(LogType::Log, "GameState: saving the play-through"));
}

// A residual-thought completion confirmed with or without the scene's map controller, with the
// quest's row selected in the scene or not (a scene entered with the soul selects none).
void ConfirmResidual(bool withController, bool rowSelected = true) {
    PopupScene s;
    auto quest = orvane::QuestProgress::Create();
    // Selects a row from the residual table as the current quest. When this is skipped the quest
    // object exists without a row, and the place to save must come from the completed quest's id.
    if (rowSelected) quest->Refresh(*s.host->GetAll<orvane::ResidualThoughtsQuestData>());
    GlobalGameState::SetCurrentQuest(quest);
    // Slot 0 is the one whose saved state is awaited at the end.
    GameState::CurrentSave = std::make_shared<orvane::GameSaveData>(0);
    Ref<RecordingHub> maps;
    if (withController) {
        maps = GameObject::Create("ExitHub")->AddComponent<RecordingHub>();
        auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        directory->Registry->RegisterObject(maps->gameObject(), orvane::IGameObjectList::HubObjectName);
    }
    PopupScene::Complete(ResidualQuest);
    Player::Step();
    EXPECT_TRUE(s.popup->ResidualCompletedAnimator->gameObject()->activeSelf());
    EXPECT_TRUE(PopupScene::Queued(53));
    Player::Step(65);
    s.Back();
    EXPECT_FALSE(s.popup->IsOpen);
    EXPECT_TRUE(PopupScene::WorldRunning());
    EXPECT_FALSE(PopupScene::UiLocked());
    EXPECT_EQ(s.popup->ShownCompletedId, 0);
    if (withController) {
        // Quest 5001 lies on map 1 at (4, 0, -6.5). The confirm must ask for that map exactly once
        // and write the same map and position into the save.
        EXPECT_EQ(maps->changes, std::vector<int32_t>{1}) << "the quest's map";
        EXPECT_TRUE(Debug::Contains(LogType::Log, "GameState: saving the play-through"));
        // Stops the function here if there is no save or no last map, as the checks below
        // dereference both.
        ASSERT_TRUE(GameState::CurrentSave && GameState::CurrentSave->LastMap);
        EXPECT_EQ(GameState::CurrentSave->LastMap->MapIdText, "1") << "saved on the quest's map, never on none";
        EXPECT_EQ(GameState::CurrentSave->LastMap->PositionX, 4.0f);
        EXPECT_EQ(GameState::CurrentSave->LastMap->PositionZ, -6.5f);
        // The save is not finished when the confirm returns, so frames are stepped until slot 0
        // reports it done.
        EXPECT_TRUE(support::StepUntilDone([] { return GameState::IsSlotSaved(0); }, "the completion's save"));
    } else {
        // Without a hub the popup still closes, resumes the world and unlocks the UI, as checked
        // above; it logs this error and leaves the save alone.
        EXPECT_TRUE(Debug::Contains(LogType::Error, QuestNoticePopup::NoMapControllerLog));
        EXPECT_FALSE(Debug::Contains(LogType::Log, "GameState: saving the play-through"));
    }
}

TEST(QuestNoticePopupTest, AResidualConfirmSavesAndChangesTheMap) { ConfirmResidual(true); }

TEST(QuestNoticePopupTest, AResidualConfirmWithoutAMapControllerOnlyCloses) { ConfirmResidual(false); }

// Expects the same map 1 and the same position as with a selected row.
TEST(QuestNoticePopupTest, AResidualConfirmWithNoRowSelectedSavesAtTheCompletedQuestsPlace) {
    ConfirmResidual(true, false);
}

TEST(QuestNoticePopupTest, ADestroyedPopupNoLongerHearsTheQuestStreams) {
    PopupScene s;
    // Destroyed at once, so the popup is already gone when the quest events below are sent.
    Object::DestroyImmediate(s.popup->gameObject());
    PopupScene::Accept(MainQuest);
    PopupScene::Complete(MainQuest);
    Player::Step(2);
    EXPECT_EQ(Debug::CountOf(LogType::Exception), 0u);
    // The sequencer's reference must be empty too, or the HUD would go on pointing at a destroyed
    // popup.
    EXPECT_FALSE(s.sequencer->QuestPopup);
}

TEST(QuestNoticePopupTest, LookUpsByNameSkipQuestsAlreadyUnderWayOrCleared) {
    PopupScene s;
    // Both look-ups agree while the quest is untouched. They return the quest's id, or -1 when no
    // quest matches.
    EXPECT_EQ(QuestNoticePopup::FindQuestIdByName("keeper"), MainQuest);
    EXPECT_EQ(QuestNoticePopup::FindNewQuestId("keeper"), MainQuest);
    EXPECT_EQ(QuestNoticePopup::FindNewResidualQuestId("13100010100"), ResidualQuest);
    EXPECT_EQ(QuestNoticePopup::FindQuestIdByName("nobody"), -1);
    // From here the two differ: the look-up for new quests skips a quest that is active, while the
    // plain one still finds it.
    GameState::Collection.Register(MainQuest, false);
    EXPECT_EQ(QuestNoticePopup::FindNewQuestId("keeper"), -1) << "under way";
    EXPECT_EQ(QuestNoticePopup::FindQuestIdByName("keeper"), MainQuest);
    // No frame is stepped after either acceptance, so each is still pending when asked about. The
    // second replaces the first, which turns the answer from residual to main.
    PopupScene::Accept(ResidualQuest);
    EXPECT_FALSE(s.popup->IsPendingMainQuest());
    PopupScene::Accept(MainQuest);
    EXPECT_TRUE(s.popup->IsPendingMainQuest());
}

}  // namespace
