// What the event script player does when a script ends: read counts, the automatic save, chains,
// the rollback capture, and the requests left for the game flow.
#include "src/event/player/ScriptRunFixture.h"
#include "src/masterdata/Catalogs.h"
#include "support/CharacterStubs.h"

#include "character/player/PlayerController.h"
#include "gameplay/stats/CharacterStats.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "event/player/flow/FlowActionD.h"
#include "event/player/flow/PendingFlowRequest.h"
#include "field/objects/SceneObjectDirectory.h"
#include "flow/battle/BattleContext.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "save/GameSaveData.h"

#include "engine/core/Application.h"
#include "task/ThreadPool.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace orvane {
namespace script_end_test {

using engine::Player;
using script_run_test::MakeScript;

// Notes the calls the requests make, in order.
class RecordingFlow final : public BattleContext {
public:
    // Each entry is the call's name followed by its arguments, so one list comparison checks the
    // calls, their values and their order together.
    std::vector<std::string> calls;

    void AddHpRequest(const std::string& id, const std::string& target, std::int32_t percent) override {
        calls.push_back("hp " + id + " " + target + " " + std::to_string(percent));
    }
    void AddTimerRequest(const std::string& id, std::int32_t seconds) override {
        calls.push_back("timer " + id + " " + std::to_string(seconds));
    }
    void AddCountRequest(const std::string& id, std::int32_t count) override {
        calls.push_back("count " + id + " " + std::to_string(count));
    }
    void AddClearRequest(const std::string& id) override { calls.push_back("clear " + id); }
    void AddTargetRequest(const std::string& id, const std::string& number) override {
        calls.push_back("target " + id + " " + number);
    }
    void SetWave(bool fromEvent, std::int32_t value) override {
        calls.push_back(std::string("wave ") + (fromEvent ? "true " : "false ") + std::to_string(value));
    }
    void SetPhaseCount(std::int32_t value) override { calls.push_back("phase " + std::to_string(value)); }
};

masterdata::MapDataT MapRow(std::int32_t id, std::string scene) {
    masterdata::MapDataT row;
    row.Id = id;
    row.Name = "Map" + std::to_string(id);
    // Copied here and moved on the next line; the other way round this name would be taken from a
    // moved-from string. Both names are equal, so the row matches by either.
    row.SceneName = scene;
    row.SceneNameAlt = std::move(scene);
    return row;
}

class ScriptEndTest : public script_run_test::ScriptRunTest {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's save
        // folder.
        saves_ = std::filesystem::temp_directory_path() / ("orvane-script-end-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saves_);
        engine::Application::SetPersistentDataPath(saves_.string());
        // Each test gets a new save, whose last map stays unset until a script's end saves. That
        // is what the "none" checks rely on.
        GameState::CurrentSave = std::make_shared<GameSaveData>(0);
        // A test before in the same process may have made the scene already.
        engine::Scene village = engine::SceneManager::GetSceneByName("Village_Day");
        if (!village.IsValid()) village = engine::SceneManager::CreateScene("Village_Day");
        // The map is looked up by the active scene's name, so Village_Day has to be active for a
        // save to find map 4.
        engine::SceneManager::SetActiveScene(village);
    }
    void TearDown() override {
        // The save files are written on a worker.
        task::ThreadPool::WaitIdle(std::chrono::seconds(10));
        Player::Step();
        ScriptRunTest::TearDown();
        // Last on purpose: the workers have been waited for, up to ten seconds, and a frame has
        // run, so the folder is not removed while a save is being written into it.
        std::filesystem::remove_all(saves_);
    }

    // The map table (map 4 shows the village) and one quest (77, placed on map 9).
    void WithTables() {
        // The files have to be on disk before the host is made from the catalog that names them.
        const auto folder = mdtest::DataFolder();
        mdtest::WriteFile(folder / "tables/MapData.bytes", mdtest::ListBytes<MapData>({MapRow(4, "Village_Day")}));
        masterdata::ResidualThoughtsQuestDataT quest;
        quest.Id = 77;
        // Map 9 has no row in the map table and differs from the village's map 4, so a saved 9 can
        // only come from the quest.
        quest.MapId = 9;
        mdtest::WriteFile(folder / "tables/ResidualThoughtsQuestData.bytes",
                          mdtest::ListBytes<ResidualThoughtsQuestData>({quest}));
        // Kept in a member so that the host outlives this helper and the tables are there when the
        // script ends.
        host_ = mdtest::Host(mdtest::Set({mdtest::Catalog(
            "tables", {mdtest::Entry("MapData.bytes"), mdtest::Entry("ResidualThoughtsQuestData.bytes")})}));
    }
    // The player registered in the scene (the controller itself at (9, 9, 9)), its controlled
    // character standing at (1, 2, 3) and its partner at (7, 8, 6).
    testsupport::RecordingCharacter& WithPlayer() {
        auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        controller_ = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        // Controller, character and partner stand at three different points, so the saved position
        // tells which of them was used; (9, 9, 9) would mean the controller itself.
        controller_->transform()->set_position(engine::Vector3(9.0f, 9.0f, 9.0f));
        auto body = engine::GameObject::Create("Body");
        body->transform()->set_position(engine::Vector3(1.0f, 2.0f, 3.0f));
        auto character = body->AddComponent<testsupport::RecordingCharacter>();
        controller_->ControlledCharacter = character;
        auto partner = engine::GameObject::Create("Partner");
        partner->transform()->set_position(engine::Vector3(7.0f, 8.0f, 6.0f));
        controller_->Partner = partner->AddComponent<testsupport::RecordingCharacter>();
        // Registration under this name is how the player is found in the scene; objects that
        // merely exist are not in the directory.
        directory->Registry->RegisterObject(controller_, PlayerController::ObjectName);
        return *character;
    }
    // Gives (-1, -1, -1) when nothing was saved. None of the figures stands there, so a missing
    // save cannot pass for a right position.
    static engine::Vector3 SavedPosition() {
        const auto& lastMap = GameState::CurrentSave->LastMap;
        return lastMap ? engine::Vector3(lastMap->PositionX, lastMap->PositionY, lastMap->PositionZ)
                       : engine::Vector3(-1.0f, -1.0f, -1.0f);
    }
    // Answers "none" both when there is no last map and when the last map has no id text.
    static std::string SavedMap() {
        const auto& lastMap = GameState::CurrentSave->LastMap;
        return lastMap && lastMap->MapIdText ? *lastMap->MapIdText : std::string("none");
    }
    void PlayOnce(const std::string& name) {
        player->Play(MakeScript(name, {{"a", "RecStep", {"1"}}}), false);
        // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(RunToEnd());
    }

    std::filesystem::path saves_;
    engine::Ref<MasterDataHost> host_;
    engine::Ref<PlayerController> controller_;
};

TEST_F(ScriptEndTest, AnEventsEndSavesOnTheMapOfTheSceneAtThePlayersPosition) {
    WithTables();
    auto& character = WithPlayer();
    PlayOnce("Talk");
    // Village_Day is the active scene and map 4 is the row that names it.
    EXPECT_EQ(SavedMap(), "4");
    EXPECT_EQ(SavedPosition(), engine::Vector3(1.0f, 2.0f, 3.0f)) << "the controlled character, not the partner";
    // Asserted first because front() on an empty list is undefined.
    ASSERT_FALSE(character.moves.empty()) << "the player character was stopped at the start";
    EXPECT_EQ(character.moves.front(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(ScriptEndTest, WithoutAControlledCharacterTheSaveTakesThePartnersPosition) {
    WithTables();
    WithPlayer();
    // Cleared after WithPlayer, so the controller is still registered and only the character is
    // missing; the save then falls back to the partner at (7, 8, 6).
    controller_->ControlledCharacter = {};
    PlayOnce("Talk");
    EXPECT_EQ(SavedMap(), "4");
    EXPECT_EQ(SavedPosition(), engine::Vector3(7.0f, 8.0f, 6.0f));
}

TEST_F(ScriptEndTest, DuringAQuestTheSaveTakesTheQuestsMap) {
    WithTables();
    WithPlayer();
    // The quest takes three steps in this order: register 77, mark a quest as active, then refresh
    // the progress, which reads both.
    GameState::Collection.Register(77, false);
    GameState::IsQuestActive = true;
    QuestProgress::Create()->Refresh();
    PlayOnce("QuestTalk");
    EXPECT_EQ(SavedMap(), "9") << player->LastSaveNote();
}

TEST_F(ScriptEndTest, InTheClearedModeTheEndSavesOutsideAnyMap) {
    // No tables and no player are set up here, though either gap stops an ordinary save. In this
    // mode the save needs neither and writes map -1 with the position at 0.
    GameState::SpecialModeId = EventScriptPlayer::ClearedMode;
    PlayOnce("Epilogue");
    EXPECT_EQ(SavedMap(), "-1");
    EXPECT_EQ(GameState::CurrentSave->LastMap->PositionX, 0.0f);
}

// Why an event's end does not save.
struct NoSaveCase {
    const char* name;
    // The first two say what is set up, the last two what is put in the way. All four are filled
    // by position in the case list.
    bool tables, player, downed, blocked;
};

void PrintTo(const NoSaveCase& c, std::ostream* os) { *os << c.name; }

class NoSave : public ScriptEndTest, public ::testing::WithParamInterface<NoSaveCase> {};

TEST_P(NoSave, NoAutomaticSave) {
    const NoSaveCase& c = GetParam();
    if (c.tables) WithTables();
    if (c.player) WithPlayer();
    // Set before the script plays, since the key is looked at when the script ends.
    if (c.blocked) GameState::TextTableA[EventScriptPlayer::NoSaveKey] = "1";
    if (c.downed) {
        // The active character has no hit points left.
        auto body = engine::GameObject::Create("ActiveBody")->AddComponent<CharacterComponent>();
        body->Status = std::make_shared<LifeStat>(0, 100, 0);
        // The registry has to point at this body, because the check goes through the active
        // character and not through the player registered in the scene.
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body;
    }
    PlayOnce("Quiet");
    EXPECT_EQ(SavedMap(), "none");
    // Counting and saving are separate: whatever holds back the save, the script still counts as
    // read.
    EXPECT_EQ(GameState::Flags.GetCount("Quiet", false), 1) << "the read count is kept all the same";
}

// Each case breaks one condition and leaves the others met, so a missing save has a single cause.
// DownedActiveCharacter, for example, has both tables and player.
INSTANTIATE_TEST_SUITE_P(ScriptEndTest, NoSave,
                         ::testing::Values(NoSaveCase{"NoMapRow", false, true, false, false},
                                           NoSaveCase{"NoPlayer", true, false, false, false},
                                           NoSaveCase{"DownedActiveCharacter", true, true, true, false},
                                           NoSaveCase{"HeldByTextTableA", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptEndTest, FlowRequestsReachTheFlowInTheOrderTheyWereQueuedWithTheLastValue) {
    WithTables();
    WithPlayer();
    // The last argument of an action is its id: {"Boss", "50", "hp"} arrives as id hp, target
    // Boss, 50 percent. RequestFlowC has no arguments and arrives with a blank id and count 0.
    // RecFlowValue is not an action; it sets one value, so 7 replaces 3.
    const auto script = MakeScript("Battle", {{"", "RequestFlowA", {"Boss", "50", "hp"}},
                                              {"", "RequestFlowE", {"-5", "target"}},
                                              {"", "RequestFlowB", {"2", "timer"}},
                                              {"", "RequestFlowD", {"clear"}},
                                              {"", "RequestFlowC", {}},
                                              {"", "RecFlowValue", {"3"}},
                                              {"", "RecFlowValue", {"7"}}});
    player->Play(script, false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(GameState::Flags.GetCount("Battle", false), 0) << "pending while the flow has the request";
    EXPECT_EQ(GameState::Flags.GetCount("Battle", true), 1);
    EXPECT_EQ(SavedMap(), "none") << "no save while a request is pending";

    // Taking the request empties the player's slot, so the caller owns it from here and a second
    // call gives nothing.
    const auto request = player->TakePendingFlowRequest();
    ASSERT_TRUE(request);
    EXPECT_FALSE(player->TakePendingFlowRequest()) << "handed over once";
    // Five actions from seven lines, as the two RecFlowValue lines share the request's single
    // value.
    ASSERT_EQ(request->Actions.size(), 5u);
    // Index 3 is RequestFlowD, which carries no value. It does not count as valid by itself but is
    // still applied along with the valid ones, as the "clear clear" call shows.
    EXPECT_FALSE(request->Actions[3]->IsValid()) << "the clear condition";
    EXPECT_TRUE(request->Actions[0]->IsValid());
    RecordingFlow& flow = *engine::GameObject::Create("Flow")->AddComponent<RecordingFlow>();
    EXPECT_TRUE(PendingFlowRequest::ApplyAfterEvent(request, flow));
    // Actions come first, in script order, and the value last: 7 goes out as a wave marked as
    // coming from an event and then again as the phase count.
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"hp hp Boss 50", "target target -5", "timer timer 2",
                                                    "clear clear", "count  0", "wave true 7", "phase 7"}));
}

TEST_F(ScriptEndTest, ActionsWithoutAValueAreIgnoredByTheFlowAndTheChainEndsAsUsual) {
    player->Play(MakeScript("Prepared", {{"", "RequestFlowD", {"clear"}}}), false);
    ASSERT_TRUE(RunToEnd());
    // The opposite of the Battle script: with no valid action nothing is pending, so the read
    // count is raised at once.
    EXPECT_EQ(GameState::Flags.GetCount("Prepared", false), 1);
    RecordingFlow& flow = *engine::GameObject::Create("Flow")->AddComponent<RecordingFlow>();
    // ApplyAfterEvent answers false and makes no calls when it has nothing valid to apply.
    EXPECT_FALSE(PendingFlowRequest::ApplyAfterEvent(player->TakePendingFlowRequest(), flow));
    EXPECT_TRUE(flow.calls.empty());
}

TEST_F(ScriptEndTest, APendingRequestHidesTheCoverAndCapturesTheRollbackWhenTheTextFlagAdvanced) {
    auto cover = engine::GameObject::Create("Cover");
    player->Cover = cover;
    // With the mark set beforehand, the script's end advances the text flag, which turns the entry
    // to ClearMark.
    GameState::TextTableA[GameState::CycleKey] = GameState::SetMark;
    player->Play(MakeScript("Turn", {{"", "RecFlowValue", {"1"}}}), false);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(GameState::TextTableA[GameState::CycleKey], GameState::ClearMark) << "the text flag advanced";
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(player->TextFlagAdvanced()) << "cleared at the chain's end";
    // A pending request does not hold back the capture, although it holds back the save.
    ASSERT_TRUE(GameState::Rollback.StringFlags.has_value());
    EXPECT_EQ(SavedMap(), "none");
}

TEST_F(ScriptEndTest, AChainThatAdvancedTheTextFlagCountsSecondaryOnlyAndCapturesTheRollbackAtItsEnd) {
    WithTables();
    WithPlayer();
    // Set once for the whole chain, so the flag advances at the end of ChainA and the player must
    // remember that until ChainB is done.
    GameState::TextTableA[GameState::CycleKey] = GameState::SetMark;
    const auto first = MakeScript("ChainA", {{"a", "RecStep", {"1"}}});
    const auto second = MakeScript("ChainB", {{"b", "RecStep", {"1"}}});
    player->Play(first, false);
    // Asked for while ChainA plays, so it is queued and makes the chain.
    player->Play(second, false);
    // Stops in the middle of the chain, where ChainA has ended and ChainB has not. The two checks
    // that follow hold only there.
    ASSERT_TRUE(Player::RunUntil([&] { return events.size() == 3; }, 60)) << "the first script ended";
    EXPECT_TRUE(player->TextFlagAdvanced()) << "kept while the chain goes on";
    EXPECT_FALSE(GameState::Rollback.StringFlags.has_value()) << "no capture before the chain's end";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(GameState::Flags.GetCount("ChainA", true), 0) << "no primary count";
    // The total is 1 although the count above is 0, so the run was recorded, just not as a primary
    // one.
    EXPECT_EQ(GameState::Flags.GetTotal("ChainA"), 1);
    EXPECT_EQ(GameState::Flags.GetTotal("ChainB"), 1);
    // Tables and player are in place, so an ordinary end would have saved on map 4; only the
    // advanced flag prevents it.
    EXPECT_EQ(SavedMap(), "none") << "no save after the text flag advanced";
    EXPECT_TRUE(GameState::Rollback.StringFlags.has_value());
    EXPECT_FALSE(player->TextFlagAdvanced());
}

}  // namespace script_end_test
}  // namespace orvane
