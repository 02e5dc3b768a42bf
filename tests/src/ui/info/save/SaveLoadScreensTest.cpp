// The save and load screens on small scenes stepped by frame over a save folder of their own and
// the bundled master data: the slot summaries, both lists' questions and answers, the save screen's
// start and a save into a slot, and the load with and without a running field to tear down.
#include "ui/info/save/LoadGameMenu.h"
#include "ui/info/save/LoadSlotListView.h"
#include "ui/info/save/SaveGameMenu.h"
#include "ui/info/save/SaveSlotListView.h"
#include "ui/info/save/SaveSlotLoader.h"
#include "ui/info/save/SaveSlotService.h"

#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "character/ai/AiNavigationController.h"
#include "character/player/PlayerController.h"
#include "field/area/AreaTrigger.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/scene/GameResumeRoutes.h"
#include "foundation/state/GameState.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/time/WorldPauseController.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/menu/cursors/ScrollListCursor.h"
#include "ui/menu/save/SaveSlotButton.h"

#include "src/masterdata/Catalogs.h"
#include "src/save/service/SaveServiceFixture.h"
#include "src/ui/menu/OptionsFixture.h"
#include "support/CharacterStubs.h"
#include "support/GameStateFixture.h"
#include "support/UiObjects.h"

#include "engine/core/SceneManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace save_load_screens_test {

using namespace optionstest;
using orvane::AssetManager;
using orvane::GameState;
using orvane::GlobalGameState;
using orvane::InputHub;
using orvane::InputLock;
using orvane::ModalMessageDialog;
using orvane::SaveManager;
using orvane::SaveSlotButton;
using orvane::SaveSlotService;
using orvane::testing::Await;

// Gives each test a booted game with a new game in slot 0 and the scene Forest_Day active, over
// which the list views, menus and loader are driven by direct clicks, dialog answers and frame
// steps. The helpers build a list view with its row prefab, write saves, answer the open dialog
// and count played sounds. Results are read from the slot cache, the recorded sounds and log, and
// the names of the scenes the director has switched to. SetUp clears the sounds and the log last,
// so the counts start at zero for the test body.
class SaveLoadScreensTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        gstest::ResetGameState();
        host_ = mdtest::BundledHost();
        ASSERT_TRUE(host_);
        orvane::BootComponent::SetBooted(true);
        director = orvane::SceneDirector::Instance();
        // The handler captures this, so it is added with the fixture as its owner and TearDown
        // takes it off by that owner. Left in place, the director would call into a destroyed
        // fixture.
        director->SwitchStarted.Add([this](const std::string&, const std::string& to) { switches.push_back(to); }, this);
        EnterScene("Forest_Day");
        GameState::NewGame(0);
        Player::Step();
        sound::SoundManager::ClearRecorded();
        engine::Debug::ClearCaptured();
    }
    void TearDown() override {
        // SetUp returns early when the master data is not there, and TearDown still runs then, so
        // the director may be null here.
        if (director) director->SwitchStarted.RemoveOwner(this);
        orvane::BootComponent::SetBooted(false);
        gstest::ResetGameState();
        OptionsTest::TearDown();
    }
    // Makes the named scene active, reusing one that already exists so that entering it twice
    // creates no second scene. The director is initialized after the change, with the new scene
    // already active.
    static void EnterScene(const std::string& name) {
        engine::Scene scene = engine::SceneManager::GetSceneByName(name);
        engine::SceneManager::SetActiveScene(scene.IsValid() ? scene : engine::SceneManager::CreateScene(name));
        orvane::SceneDirector::Instance()->Initialize();
    }

    // A row prefab whose texts are children of the row, as the row prefab has them.
    static Ref<SaveSlotButton> RowPrefab() {
        auto object = testsupport::UiObject("SlotRow");
        auto row = object->AddComponent<SaveSlotButton>();
        // The button sits on the row object itself, unlike the images and texts below.
        row->Button = object->AddComponent<ui::Button>();
        auto child = [&](const char* name) {
            auto part = testsupport::UiObject(name);
            part->transform()->SetParent(object->transformPtr(), false);
            return part;
        };
        row->FirstRowBackground = child("First")->AddComponent<ui::Image>();
        row->OtherRowBackground = child("Other")->AddComponent<ui::Image>();
        row->LabelText = child("Label")->AddComponent<ui::TMP_Text>();
        row->PlayTimeText = child("PlayTime")->AddComponent<ui::TMP_Text>();
        row->DateText = child("Date")->AddComponent<ui::TMP_Text>();
        row->CompletionMark = child("Mark");
        return row;
    }
    // Builds a view that is its own row container and has its cursor on the same object. It has no
    // rows until Build is called on it, by the test or by a menu.
    template <class View>
    Ref<View> MakeView() {
        auto object = GameObject::Create(std::string("List") + typeid(View).name());
        auto view = object->AddComponent<View>();
        view->RowPrefab = RowPrefab();
        view->RowContainer = object->transform();
        view->Cursor = object->AddComponent<orvane::ScrollListCursor>();
        return view;
    }

    // The running game written into the slot (the store holds a new game in slot 0).
    static void SaveInto(int32_t slot, int64_t map = 3, engine::Vector3 position = {}) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the slot unwritten.
        ASSERT_TRUE(Await(GameState::SaveToSlotAsync(map, position, slot)));
    }
    // Hands out the cached save itself and not a copy: tests change its fields and the next
    // summary or load sees the change, while the file on disk stays as it was.
    static std::shared_ptr<orvane::GameSaveData> Cached(int32_t slot) { return SaveSlotService::CachedSave(slot); }

    // Takes the getter of a sound and counts the plays recorded under that sound's name. The count
    // grows over the whole test, so a second play of the same sound makes it 2.
    static int Sounds(AssetManager::SoundRef (AssetManager::*slot)() const) {
        return Plays(((*AssetManager::Instance()).*slot)()->GetName());
    }
    static bool DialogOpen() { return ModalMessageDialog::IsOpen(); }
    static void Answer(bool yes) {
        const auto dialog = ModalMessageDialog::Instance();
        ASSERT_TRUE(dialog && DialogOpen());
        // The action is copied out of the dialog before it is called, so it stays alive even if
        // the answer closes the dialog or replaces its actions.
        const auto action = yes ? dialog->FirstAction : dialog->SecondAction;
        ASSERT_TRUE(action);
        action();
    }
    // Invokes the click handler directly, without pointer or cursor input, so a click gets through
    // even while the cursor is disabled.
    static void Click(const Ref<SaveSlotButton>& row) { row->Button->onClick().Invoke(); }
    static bool Logged(const std::string& part) {
        for (const auto& entry : engine::Debug::Captured())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    Ref<orvane::MasterDataHost> host_;
    Ref<orvane::SceneDirector> director;
    // The target scene of each switch the director has started, in order. Empty means that no load
    // has reached its switch yet.
    std::vector<std::string> switches;
};

TEST_F(SaveLoadScreensTest, SummariesReadTheCachedSavesAndSurviveOutsideValues) {
    SaveInto(2, 3);
    const auto summaries = SaveSlotService().GetSlotSummaries();
    ASSERT_EQ(summaries.size(), 8u);
    // Slot 0 holds the running new game but was never written, so it has no summary either: slot 2
    // alone has one.
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(summaries[static_cast<size_t>(i)].has_value(), i == 2) << i;
    EXPECT_EQ(summaries[2]->MapIdText, "3");
    EXPECT_EQ(summaries[2]->DayText, "1");
    EXPECT_EQ(summaries[2]->ModeId, GameState::NoSpecialMode);

    // A map id naming no row, or no number, gives no map text.
    for (const char* id : {"4242", "forest", ""}) {
        Cached(2)->LastMap->MapIdText = id;
        EXPECT_FALSE(SaveSlotService().GetSlotSummary(2)->MapIdText) << id;
    }

    struct Case {
        float seconds;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Hours run on past a day: 90061 s is 25 * 3600 + 60 + 1, so 25:01:01. Fractions are cut and
    // not rounded, so 59.9 gives 59. Negative and NaN times count as zero, and times too large end
    // at one cap, 922337203685 s, for 3.0e38 as for infinity.
    for (const Case& c : {Case{90061.0f, "25:01:01"}, Case{59.9f, "0:00:59"}, Case{-5.0f, "0:00:00"},
                          Case{nan, "0:00:00"}, Case{std::numeric_limits<float>::infinity(), "256204778:48:05"},
                          Case{3.0e38f, "256204778:48:05"}})
        EXPECT_EQ(SaveSlotService::FormatPlayTime(c.seconds), c.text) << c.seconds;
    // Ticks outside the calendar give a date, not an error.
    EXPECT_FALSE(SaveSlotService::FormatDate(std::numeric_limits<int64_t>::min()).empty());
    EXPECT_FALSE(SaveSlotService::FormatDate(std::numeric_limits<int64_t>::max()).empty());
}

TEST_F(SaveLoadScreensTest, LoadListAsksForFilledSlotsOnlyAndReportsYesBeforeItsSound) {
    SaveInto(2);
    auto view = MakeView<orvane::LoadSlotListView>();
    std::vector<int32_t> chosen;
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that ran with no
    // confirm sound played.
    int confirmsAtReport = -1;
    view->Build(SaveSlotService().GetSlotSummaries(), [&](int32_t slot) {
        chosen.push_back(slot);
        // Counts the confirm sound while the callback is still running. A 0 here and a 1 after the
        // answer prove that the slot is reported before the sound plays.
        confirmsAtReport = Sounds(&AssetManager::GetAssetSlot04);
    });
    ASSERT_EQ(view->Rows.size(), 8u);
    // The rows are linked to each other for pad navigation: up from row 3 leads to row 2.
    EXPECT_EQ(view->Rows[3]->Button->navigation().selectOnUp.get(), view->Rows[2]->Button.get());

    // An empty slot: no question, no sound.
    Click(view->Rows[5]);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot07), 0);

    // No: the list is back with nothing reported and no sound.
    Click(view->Rows[2]);
    ASSERT_TRUE(DialogOpen());
    // The list's cursor is off while the question is open and comes back with the answer.
    EXPECT_FALSE(view->Cursor->enabled());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot07), 1);
    Answer(false);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(view->Cursor->enabled());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot04), 0);

    // Yes: the slot is reported, then the confirm sound plays.
    Click(view->Rows[2]);
    Answer(true);
    EXPECT_EQ(chosen, (std::vector<int32_t>{2}));
    EXPECT_EQ(confirmsAtReport, 0);
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot04), 1);

    // Rebuilt with the slot emptied: the same rows, and the emptied row asks nothing.
    auto summaries = SaveSlotService().GetSlotSummaries();
    // Only the local summaries change; the cache still holds slot 2. The row asks nothing
    // afterwards, so the view goes by the summaries it was built with.
    summaries[2].reset();
    view->Build(summaries, [&](int32_t slot) { chosen.push_back(slot); });
    // Still 8 and not 16: a second Build fills the existing rows again instead of adding new ones.
    EXPECT_EQ(view->Rows.size(), 8u);
    Click(view->Rows[2]);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(SaveLoadScreensTest, LoadMenuRefreshesItsRowsOnTheSecondOpening) {
    auto menu = GameObject::Create("LoadMenu")->AddComponent<orvane::LoadGameMenu>();
    menu->ListView = MakeView<orvane::LoadSlotListView>();
    menu->StandAlone = true;
    menu->Open();
    ASSERT_EQ(menu->ListView->Rows.size(), 8u);
    // Kept to show below that the second opening works on the same row object and does not make a
    // new one.
    const auto firstRow = menu->ListView->Rows[0];
    EXPECT_FALSE(menu->ListView->Rows[4]->IsFilled());

    SaveInto(4);
    // The save was written after the first opening, so row 4 can be filled only if Open reads the
    // summaries again.
    menu->Open();
    EXPECT_EQ(menu->ListView->Rows.size(), 8u);
    EXPECT_EQ(menu->ListView->Rows[0].get(), firstRow.get());
    EXPECT_TRUE(menu->ListView->Rows[4]->IsFilled());
    Click(menu->ListView->Rows[4]);
    EXPECT_TRUE(DialogOpen());
    Answer(false);

    // Stand-alone, the cancel input closes the list (not while the dialog is open).
    Click(menu->ListView->Rows[4]);
    // Press and release get a frame each, so that the press is seen once and the next one counts
    // as new. With the dialog open this press must not close the list behind it.
    pad->buttonEast().Press();
    Player::Step();
    pad->buttonEast().Release();
    Player::Step();
    EXPECT_TRUE(menu->ListView->gameObject()->activeSelf());
    Answer(false);
    pad->buttonEast().Press();
    Player::Step();
    pad->buttonEast().Release();
    Player::Step();
    EXPECT_FALSE(menu->ListView->gameObject()->activeSelf());
}

TEST_F(SaveLoadScreensTest, SaveListTakesEmptySlotsAndFilledOnesButSlotZero) {
    // Slot 0 has to be written here, because a filled slot 0 is refused while an empty one is
    // accepted further down.
    SaveInto(0);
    SaveInto(3);
    auto view = MakeView<orvane::SaveSlotListView>();
    std::vector<int32_t> chosen;
    view->Build(SaveSlotService().GetSlotSummaries(), [&](int32_t slot) { chosen.push_back(slot); }, false);
    Click(view->Rows[0]);
    EXPECT_FALSE(DialogOpen());  // a filled slot 0 cannot be chosen

    Click(view->Rows[3]);
    Answer(false);
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot05), 1);
    EXPECT_TRUE(chosen.empty());
    // Slot 5 is empty, yet the save list still asks before it reports the slot; the load list
    // ignores such a row.
    Click(view->Rows[5]);
    Answer(true);
    EXPECT_EQ(chosen, (std::vector<int32_t>{5}));
    EXPECT_EQ(Sounds(&AssetManager::GetAssetSlot04), 1);
    EXPECT_TRUE(view->Cursor->enabled());

    // An empty slot 0 can be chosen.
    auto fresh = MakeView<orvane::SaveSlotListView>();
    auto summaries = SaveSlotService().GetSlotSummaries();
    // Emptied in the summaries alone, as the cache still holds the save of slot 0. The handler
    // adds to the same list as before, so the final result is 5 and then 0.
    summaries[0].reset();
    fresh->Build(summaries, [&](int32_t slot) { chosen.push_back(slot); }, false);
    Click(fresh->Rows[0]);
    Answer(true);
    EXPECT_EQ(chosen, (std::vector<int32_t>{5, 0}));
}

TEST_F(SaveLoadScreensTest, SaveMenuWaitsForTheBootAndSavesTheRunningGameIntoARow) {
    // The player stands in the village at night: the scene is the map's second name.
    EnterScene("Village_Night");
    auto directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
    // The controller's root stays where the player arrived; the character it drives has walked on.
    auto player = GameObject::Create("Player")->AddComponent<orvane::PlayerController>();
    player->transform()->set_position({1.0f, 0.0f, 1.0f});
    // Registered under the player's object name, so that the player can be found through the
    // directory when the position is saved.
    directory->Registry->RegisterObject(player, orvane::PlayerController::ObjectName);
    auto soul = GameObject::Create("Soul")->AddComponent<testsupport::RecordingCharacter>();
    // The controller stands at x 1, this character at x 4 and the body at x 7, so the saved x
    // alone tells whose position was taken.
    soul->transform()->set_position({4.0f, 0.0f, -2.0f});
    player->Partner = soul;
    auto body = GameObject::Create("Body")->AddComponent<testsupport::RecordingCharacter>();
    body->transform()->set_position({7.0f, 0.5f, 3.0f});

    orvane::BootComponent::SetBooted(false);
    auto object = GameObject::Create("SaveMenu");
    // The object stays inactive until its fields are set, so the menu cannot start without its
    // list view.
    object->SetActive(false);
    auto menu = object->AddComponent<orvane::SaveGameMenu>();
    menu->ListView = MakeView<orvane::SaveSlotListView>();
    menu->StandAlone = true;
    object->SetActive(true);
    for (int i = 0; i < 3; ++i) Player::Step();
    EXPECT_TRUE(menu->ListView->Rows.empty());  // not booted yet
    orvane::BootComponent::SetBooted(true);
    // Cleared after the frames spent waiting, so a StopEverything found below must come from the
    // menu's start once booted.
    sound::SoundManager::ClearRecorded();
    Player::Step();
    ASSERT_EQ(menu->ListView->Rows.size(), 8u);
    bool stopped = false;
    for (const auto& call : sound::SoundManager::Recorded()) stopped |= call.operation == "StopEverything";
    EXPECT_TRUE(stopped);

    Click(menu->ListView->Rows[3]);
    Answer(true);
    // Stops at the first frame in which the cache holds the save. The row is still empty at that
    // moment and is filled one step later, which the next two checks on the row pin down.
    ASSERT_TRUE(support::StepUntilDone([&] { return Cached(3) != nullptr; }, "the save of slot 3"));
    EXPECT_FALSE(menu->ListView->Rows[3]->IsFilled());
    Player::Step();
    EXPECT_TRUE(menu->ListView->Rows[3]->IsFilled()) << "at the end of the frame that sees the write";
    // The scene Village_Night resolves to map 1.
    EXPECT_EQ(Cached(3)->LastMap->MapIdText, "1");
    // With no controlled character set, the partner's position is saved and not that of the
    // controller, which stands at 1 and 1.
    EXPECT_FLOAT_EQ(Cached(3)->LastMap->PositionX, 4.0f);
    EXPECT_FLOAT_EQ(Cached(3)->LastMap->PositionZ, -2.0f);

    // A scene of no map saves map -1 at the player's position: the body's while the player drives it.
    EnterScene("Nowhere");
    // The partner is still set here, so the x of 7 shows that the controlled character comes
    // before it.
    player->ControlledCharacter = body;
    ASSERT_TRUE(Await(SaveSlotService::SaveSlotAsync(6)));
    EXPECT_EQ(Cached(6)->LastMap->MapIdText, "-1");
    EXPECT_FLOAT_EQ(Cached(6)->LastMap->PositionX, 7.0f);
    EXPECT_FLOAT_EQ(Cached(6)->LastMap->PositionY, 0.5f);
    // Without a character the controller's own position is saved.
    player->ControlledCharacter = {};
    // Both have to be cleared, or the partner's position would be saved again. This second save
    // into slot 6 replaces the first.
    player->Partner = {};
    ASSERT_TRUE(Await(SaveSlotService::SaveSlotAsync(6)));
    EXPECT_FLOAT_EQ(Cached(6)->LastMap->PositionX, 1.0f);
}

TEST_F(SaveLoadScreensTest, AFailedWriteLeavesTheRowAsTheCacheHoldsIt) {
    auto object = GameObject::Create("SaveMenu");
    auto menu = object->AddComponent<orvane::SaveGameMenu>();
    menu->ListView = MakeView<orvane::SaveSlotListView>();
    // StandAlone is left unset and the game is already booted, so one frame is enough for the menu
    // to build its rows, and it must not stop the sound.
    Player::Step();
    ASSERT_EQ(menu->ListView->Rows.size(), 8u);
    for (const auto& call : sound::SoundManager::Recorded()) EXPECT_NE(call.operation, "StopEverything");  // in game
    // The slot's file cannot be written: a folder stands where it goes.
    std::filesystem::create_directories(std::filesystem::path(orvane::SaveFileStorage::Directory()) /
                                        orvane::SaveFileStorage::GetSlotFileName(2));
    // Starts the save directly, without a click and a question.
    menu->StartSave(2);
    // A failed write puts nothing into the cache, so the log message is the one sign that the save
    // has ended.
    ASSERT_TRUE(support::StepUntilDone([&] { return Logged("slot 2 was not written"); },
                                       "the failed save"));
    // Gives the row the frame in which a successful save would fill it; without it the check below
    // could pass merely by being too early.
    Player::Step();
    EXPECT_FALSE(menu->ListView->Rows[2]->IsFilled());
    EXPECT_FALSE(Cached(2));
}

// A field scene with what the in-game load tears down: the player and a villager under AI
// navigation locks, an event point, a paused world, a HUD, pending flag changes and input locks.
struct SmallField {
    // Each part starts in the opposite of its torn-down state: locked, enabled, paused or pending.
    // TornDown can therefore turn true only if the load has undone all of them.
    SmallField() {
        directory = GameObject::Create("Directory")->AddComponent<orvane::SceneObjectDirectory>();
        player = GameObject::Create("Player")->AddComponent<orvane::PlayerController>();
        playerNavigation = player->gameObject()->AddComponent<orvane::AiNavigationController>();
        playerNavigation->ControlLocked = true;
        directory->Registry->RegisterObject(player, orvane::PlayerController::ObjectName);
        villager = GameObject::Create("Villager")->AddComponent<testsupport::RecordingCharacter>();
        villagerNavigation = villager->gameObject()->AddComponent<orvane::AiNavigationController>();
        villagerNavigation->ControlLocked = true;
        directory->Registry->RegisterCharacter(villager, "Villager");
        trigger = GameObject::Create("EventPoint")->AddComponent<orvane::AreaTrigger>();
        hud = GameObject::Create("Hud")->AddComponent<orvane::HudRoot>();
        GlobalGameState::GetWorldPause();
        GlobalGameState::WorldPause()->Pause();
        GameState::Flags.MarkPending("door_opened", false);
        // A marker for the reset of the run: the entry outlives the teardown and goes once the
        // wait is over and the save is loaded.
        orvane::PersistentEventCharacterRegistry::Add(orvane::PersistentEventCharacterT{3, 77});
        InputHub::AddLock(InputLock::Ui | InputLock::Gameplay);
    }
    // True only when all parts are undone, so a false result says just that something is left. The
    // input locks and the registry entry are not covered here; tests check them on their own, as
    // the entry goes later than the rest.
    bool TornDown() const {
        return !player->Active && !playerNavigation->ControlLocked && !villagerNavigation->ControlLocked &&
               !trigger->enabled() && GlobalGameState::WorldPause()->IsRunning() && !GlobalGameState::Hud() &&
               GameState::Flags.CopyPendingCounters().empty();
    }

    Ref<orvane::SceneObjectDirectory> directory;
    Ref<orvane::PlayerController> player;
    Ref<orvane::AiNavigationController> playerNavigation;
    Ref<testsupport::RecordingCharacter> villager;
    Ref<orvane::AiNavigationController> villagerNavigation;
    Ref<orvane::AreaTrigger> trigger;
    Ref<orvane::HudRoot> hud;
};

// True while either lock is left, so a false result means that both are gone.
bool Locked() { return InputHub::HasLock(InputLock::Ui) || InputHub::HasLock(InputLock::Gameplay); }

TEST_F(SaveLoadScreensTest, AnInGameLoadTearsTheFieldDownThenLoadsAfter300Milliseconds) {
    SaveInto(2, 3);
    Player::Step();
    SmallField field;
    Player::Step();
    // Confirms the field is intact beforehand, so the teardown seen below is the loader's work.
    ASSERT_FALSE(field.TornDown());

    orvane::SaveSlotLoader loader(false);
    // The field is torn down inside this call: the checks that follow run before any frame is
    // stepped.
    loader.LoadSlot(2);
    EXPECT_TRUE(field.TornDown());
    EXPECT_FALSE(Locked());
    // Nothing of the run is reset before the wait is over: 300 ms are 18 frames.
    for (int i = 0; i < 17; ++i) Player::Step();
    EXPECT_FALSE(orvane::PersistentEventCharacterRegistry::Entries.empty());
    EXPECT_TRUE(switches.empty());
    // The 18th frame ends the wait; the read on a worker and the switch follow within a few frames.
    const int frames = support::FramesUntilDone([&] { return !switches.empty(); }, 10, "the load");
    ASSERT_GE(frames, 1) << "the switch waits for the 300 ms";
    EXPECT_TRUE(orvane::PersistentEventCharacterRegistry::Entries.empty());
    // Compares the start of the name only: the save's map 3 leads to a forest scene, whichever of
    // its variants is chosen.
    EXPECT_EQ(switches.back().rfind("Forest", 0), 0u) << switches.back();
}

// An in-game load from a field with a battle, busy or not, a map-select popup and unit windows;
// whether the popup and the windows were closed with the field.
bool LoadClosesBattleWindows(bool busy) {
    // Needs a save in slot 2 from the caller. The load is still under way on return, so the
    // callers step on until the switch has started before they let the test end.
    SmallField field;
    auto battle = GameObject::Create("Battle")->AddComponent<orvane::BattleContext>();
    GlobalGameState::SetBattle(battle);
    battle->Busy.SetValue(busy);
    field.hud->manager = field.hud->gameObject()->AddComponent<orvane::HudPopupSequencer>();
    field.hud->windowLoader = field.hud->gameObject()->AddComponent<orvane::UiWindowLoader>();
    // The popup and the unit windows are objects of their own, not children of the HUD, so
    // removing the HUD does not take them along.
    const Ref<GameObject> popup = GameObject::Create("MapSelect");
    const Ref<GameObject> unitWindows = GameObject::Create("UnitWindows");
    field.hud->manager->mapSelectObject = popup;
    field.hud->windowLoader->unitWindowContainer = unitWindows;
    Player::Step();

    orvane::SaveSlotLoader loader(false);
    loader.LoadSlot(2);
    // A frame passes before the references are read, so that objects destroyed by the load count
    // as gone.
    Player::Step();
    EXPECT_TRUE(field.TornDown()) << busy;
    // The two go or stay together, which is why returning the state of the popup alone is enough.
    EXPECT_EQ(!popup, !unitWindows) << busy;
    return !popup;
}

TEST_F(SaveLoadScreensTest, AnInGameLoadClosesTheBattleWindowsOnlyInABusyBattle) {
    SaveInto(2, 3);
    Player::Step();
    EXPECT_TRUE(LoadClosesBattleWindows(true));
    ASSERT_TRUE(support::StepUntilDone([&] { return !switches.empty(); }, "the load"));
}

TEST_F(SaveLoadScreensTest, AnInGameLoadLeavesTheBattleWindowsOfAnIdleBattle) {
    SaveInto(2, 3);
    Player::Step();
    // The field itself is torn down here as well; the battle being idle spares only the popup and
    // the windows.
    EXPECT_FALSE(LoadClosesBattleWindows(false));
    ASSERT_TRUE(support::StepUntilDone([&] { return !switches.empty(); }, "the load"));
}

TEST_F(SaveLoadScreensTest, ChoicesThatCannotLoadChangeNothing) {
    SaveInto(1, 3);
    SaveInto(2, 3);
    Cached(1)->FormatVersion = orvane::GameSaveData::CurrentFormatVersion + 1;  // a later version's save
    Cached(2)->LastMap->MapIdText = "4242";                                     // a map this game lacks
    Player::Step();
    SmallField field;
    orvane::SaveSlotLoader loader(false);
    // Slot 5 is empty, slot 1 has too new a format and slot 2 names an unknown map. All three are
    // refused before the teardown, but the format alone is reported in a dialog.
    for (int32_t slot : {5, 1, 2}) {
        loader.LoadSlot(slot);
        EXPECT_EQ(DialogOpen(), slot == 1) << slot;
        // Closed in each round, so that the dialog of slot 1 is not still open when slot 2 is
        // checked.
        ModalMessageDialog::Close();
        EXPECT_FALSE(field.TornDown()) << slot;
        EXPECT_TRUE(Locked()) << slot;
    }
    // 30 frames are 500 ms, well past the 300 ms wait, so a load that had been started after all
    // would show up here.
    for (int i = 0; i < 30; ++i) Player::Step();
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(orvane::PersistentEventCharacterRegistry::Entries.empty());
}

TEST_F(SaveLoadScreensTest, AStandAloneLoadTouchesNoFieldAndTheSpecialModeNeedsNoMap) {
    // Set before the save so that the mode is written into it. The slot is then saved with map -1,
    // which names no map and is accepted in this mode.
    GameState::SpecialModeId = orvane::SaveSlotSummary::SpecialMode;
    SaveInto(4, -1);
    Player::Step();
    SmallField field;
    orvane::SaveSlotLoader loader(true);
    loader.LoadSlot(4);
    EXPECT_FALSE(field.TornDown());
    // Checked one by one, because TornDown being false would not show that the player and the HUD
    // were left alone.
    EXPECT_TRUE(field.player->Active);
    EXPECT_TRUE(GlobalGameState::Hud());
    // The input locks are released even though the field is not touched.
    EXPECT_FALSE(Locked());
    // The special mode's resume, once the file work is done, sets the special route's map: the test
    // ends only then, not while the load still reads the slot.
    ASSERT_TRUE(support::StepUntilDone(
        [&] { return GlobalGameState::CurrentMapId() == orvane::GameResumeRoutes::SpecialRouteMapId; }, "the load"));
    EXPECT_EQ(GameState::SpecialModeId, orvane::SaveSlotSummary::SpecialMode);
    // The title is where a failed load ends up, so its absence shows that the resume went through.
    EXPECT_TRUE(std::find(switches.begin(), switches.end(), "Title") == switches.end());
}

TEST_F(SaveLoadScreensTest, ALoadThatFailsGoesToTheTitle) {
    SaveInto(2, 3);
    Player::Step();
    // Neither the slot file nor its backup can be read any more.
    const auto slotPath = std::filesystem::path(orvane::SaveFileStorage::Directory()) /
                          orvane::SaveFileStorage::GetSlotFileName(2);
    // Only the files go: the cached save stays, so the slot still passes as loadable and the
    // failure comes when the file is read.
    std::filesystem::remove(slotPath);
    // Removing a backup that does not exist is no error, so this holds whether or not the single
    // save made one.
    std::filesystem::remove(orvane::SaveFileStorage::GetBackupPath(slotPath.string()));
    orvane::SaveSlotLoader loader(true);
    loader.LoadSlot(2);
    ASSERT_TRUE(support::StepUntilDone([&] { return !switches.empty(); }, "the failed load"));
    EXPECT_EQ(switches.back(), "Title");
    EXPECT_TRUE(Logged("slot 2 could not be loaded"));
}

}  // namespace save_load_screens_test
