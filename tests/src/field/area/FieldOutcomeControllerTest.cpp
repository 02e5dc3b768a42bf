// A small battle scene on the virtual clock: a context of its own object's groups, a player unit and
// enemies of the AI fixture, and the outcome controller started once the boot has finished.
#include "src/character/ai/AiFixture.h"

#include "boot/AssetAddress.h"
#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/FieldOutcomeController.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/PlayerUnitHolder.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/time/WorldPauseController.h"
#include "save/AchievementId.h"
#include "save/AchievementService.h"
#include "save/PlayRecordService.h"
#include "save/SteamStatsService.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "input/RumbleService.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "support/NullCameraService.h"

#include "addressables/Addressables.h"
#include "engine/animation/Animator.h"

#include <algorithm>

namespace field_outcome_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

// Counts repeats of the name among the pending entries, so a caller can compare before and after
// and notice an achievement queued twice.
std::ptrdiff_t QueuedCount(std::int32_t achievement) {
    const auto& pending = AchievementService::Instance()->Steam()->Queue()->Pending();
    return std::count(pending.begin(), pending.end(), AchievementName(achievement));
}
// Enough where a test only needs to know that the name is waiting; it cannot tell a new entry from
// one queued earlier.
bool Queued(std::int32_t achievement) { return QueuedCount(achievement) > 0; }

// A battle with a living player unit, watched by a started controller. Tests drive it from outside
// through the battle's properties and the units' status values, then read the records, flags and
// locks it leaves behind.
class FieldOutcomeControllerTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        // The booted flag, the battle and its player unit are in place before the controller is
        // added, so its start in the three frames below finds them.
        BootComponent::SetBooted(true);
        battle = MakeBattle();
        player = std::make_unique<Npc>("PlayerUnit", Vector3(0, 0, 0), 501, false);
        battle->PlayerHolder->PlayerCharacter = player->character;
        controller = GameObject::Create("Field01")->AddComponent<FieldOutcomeController>();
        Frame(3);
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into tests of other fixtures.
        BootComponent::SetBooted(false);
        AiTest::TearDown();
    }
    // The id is derived from the kind, so kind 2 gives 902 and kind 3 gives 903 and the two count
    // as different characters. The caller owns the result and has to keep it while the battle
    // refers to its character.
    std::unique_ptr<Npc> Enemy(std::int32_t kind) {
        auto npc = std::make_unique<Npc>("Enemy", Vector3(3, 0, 0), 900 + kind, false);
        npc->unit->Calculator->SetCatalogueKind(kind);
        return npc;
    }
    // Publishing the enemy as the battle's active unit is what the controller counts as a defeat;
    // the enemy's own status is not touched.
    void Defeat(const Npc& enemy) { battle->GetActiveUnitProperty().SetValue(enemy.character); }
    static PlayRecordT& Record() { return *GameState::PlayRecords.Record(); }

    Ref<BattleContext> battle;
    std::unique_ptr<Npc> player;
    Ref<FieldOutcomeController> controller;
};

TEST_F(FieldOutcomeControllerTest, EachDefeatCountsTheTotalAndTheCounterOfThePlayersBodyKind) {
    struct Case {
        std::int32_t playerKind;
        std::int32_t enemyKind;
        std::int32_t PlayRecordT::*field;  // null: only the total counts
        std::int32_t unlocked;             // -1: none
    };
    // The player's kind picks the counter and the enemy's kind can add an achievement. Player 7
    // against enemy 2 raises DefeatCountKind7 and queues 35, while against enemy 1 the same
    // counter rises and nothing is queued. Kinds 1 and 19 share one counter, and kinds 0 and 22
    // have none, so just the total rises.
    const Case cases[] = {
        {1, 2, &PlayRecordT::DefeatCountKindGroupA, -1},  {19, 2, &PlayRecordT::DefeatCountKindGroupA, -1},
        {21, 2, &PlayRecordT::DefeatCountKindGroupB, -1}, {15, 2, &PlayRecordT::DefeatCountKindGroupC, -1},
        {20, 2, &PlayRecordT::DefeatCountKindGroupD, -1}, {17, 2, &PlayRecordT::DefeatCountKindGroupE, -1},
        {7, 2, &PlayRecordT::DefeatCountKind7, 35},       {7, 1, &PlayRecordT::DefeatCountKind7, -1},
        {8, 3, &PlayRecordT::DefeatCountKind8, 34},       {8, 1, &PlayRecordT::DefeatCountKind8, -1},
        {0, 2, nullptr, -1},                              {22, 2, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player kind " << c.playerKind << ", enemy kind " << c.enemyKind);
        // The records start from zero for each row, which is why the expected counts are plainly 1
        // or 0.
        GameState::PlayRecords.Reset();
        // The queue is not emptied between rows, so achievements are judged by how much their
        // number grows.
        const std::ptrdiff_t before34 = QueuedCount(34);
        const std::ptrdiff_t before35 = QueuedCount(35);
        player->unit->Calculator->SetCatalogueKind(c.playerKind);
        const auto enemy = Enemy(c.enemyKind);
        Defeat(*enemy);
        EXPECT_EQ(Record().DefeatCount, 1);
        // The sum over the seven kind counters shows a defeat that lands in a second counter as
        // well, which the check of the expected field alone would miss.
        const std::int32_t kindTotal = Record().DefeatCountKindGroupA + Record().DefeatCountKindGroupB +
                                       Record().DefeatCountKindGroupC + Record().DefeatCountKindGroupD +
                                       Record().DefeatCountKindGroupE + Record().DefeatCountKind7 +
                                       Record().DefeatCountKind8;
        EXPECT_EQ(kindTotal, c.field ? 1 : 0);
        if (c.field) {
            EXPECT_EQ(Record().*c.field, 1);
        }
        EXPECT_EQ(QueuedCount(35) - before35, c.unlocked == 35 ? 1 : 0);
        EXPECT_EQ(QueuedCount(34) - before34, c.unlocked == 34 ? 1 : 0);
    }
}

TEST_F(FieldOutcomeControllerTest, TotalsOf100And1000AreReportedAndTheTotalStopsAtItsCap) {
    const auto enemy = Enemy(2);
    const auto other = Enemy(3);
    // The thresholds are met after the increment: 99 becomes 100 and queues 36, and 999 becomes
    // 1000 and queues 37. Two enemies take turns so that every report changes the active unit.
    Record().DefeatCount = 99;
    Defeat(*enemy);
    EXPECT_TRUE(Queued(36));
    Record().DefeatCount = 999;
    Defeat(*other);
    EXPECT_TRUE(Queued(37));
    // Starting at the cap, one more defeat leaves the value where it is instead of passing it.
    Record().DefeatCount = PlayRecordService::LargeCap;
    Defeat(*enemy);
    EXPECT_EQ(Record().DefeatCount, PlayRecordService::LargeCap);
}

TEST_F(FieldOutcomeControllerTest, TheKillListCountsThePlayersCharacterExceptTheUncountedOne) {
    const auto a = Enemy(2);
    const auto b = Enemy(3);
    Defeat(*a);
    Defeat(*b);
    // The list is keyed by the player's character, not by the victims, so defeating 902 and 903
    // gives one entry for 501 with a count of 2.
    ASSERT_EQ(GameState::KillCounts.size(), 1u);
    EXPECT_EQ(GameState::KillCounts[0].CharaId, 501);
    EXPECT_EQ(GameState::KillCounts[0].Count, 2);

    // Under this id a defeat adds no entry to the kill list, although the total still goes from 2
    // to 3.
    player->unit->Calculator->SetCharacterId(FieldOutcomeController::UncountedCharacterId);
    Defeat(*a);
    EXPECT_EQ(GameState::KillCounts.size(), 1u);
    EXPECT_EQ(Record().DefeatCount, 3) << "the uncounted character still counts in the total";
}

TEST_F(FieldOutcomeControllerTest, TheClearScriptFollowsTheStagesTimeLimit) {
    const std::vector<std::int32_t> limits{0, 120};
    const std::vector<std::string> timed{"TimedOne", "TimedTwo"};
    struct Case {
        std::int32_t stage;
        float timer;
        const char* expected;
    };
    // Stages count from 1, so stage 2 reads the limit 120 and the script "TimedTwo". The timer has
    // to exceed the limit: 121 picks the timed script and 120 the default. A limit of 0 means no
    // limit, or stage 1 at 500 would play "TimedOne".
    const Case cases[] = {
        {2, 121.0f, "TimedTwo"}, {2, 120.0f, "Default"}, {1, 500.0f, "Default"},
        // Stages the scene data does not cover play the default script.
        {3, 500.0f, "Default"},  {0, 500.0f, "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", timer " << c.timer);
        EXPECT_EQ(FieldOutcomeController::ChooseClearScript(c.stage, c.timer, limits, timed, "Default"), c.expected);
    }
    // Both lists have to reach the stage. With no limits, or with one timed script for stage 2,
    // the default is returned instead of reading past the end.
    EXPECT_EQ(FieldOutcomeController::ChooseClearScript(2, 500.0f, {}, timed, "Default"), "Default");
    EXPECT_EQ(FieldOutcomeController::ChooseClearScript(2, 500.0f, limits, {"TimedOne"}, "Default"), "Default");
}

// Notes the shakes asked of the field camera.
class ShakeRecorder final : public MonoBehaviour, public NullCameraService {
public:
    struct Shaking {
        int32_t frames;
        float amplitude, frequency;
    };
    std::vector<Shaking> shakes;
    int stops = 0;
    // Only the request is noted and nothing runs down, so the end of a shake shows up solely as a
    // StopShake call.
    void Shake(int32_t frames, float amplitude, float frequency) override {
        shakes.push_back({frames, amplitude, frequency});
    }
    void StopShake() override { ++stops; }
};

TEST_F(FieldOutcomeControllerTest, TheSecondUnitsFallSlowsTheWorldForThreeAndAHalfSeconds) {
    auto pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    // The rumble goes to the current device, so making this pad current lets the test read the
    // motor speeds from it.
    InputHub::SetCurrentDevice(pad);
    InputHub::SetRumble(std::make_shared<RumbleService>());
    const auto camera = GameObject::Create("FieldCamera")->AddComponent<ShakeRecorder>();
    GlobalGameState::SetCameraService(camera);
    const auto second = Enemy(2);
    battle->UnitRegistry->SecondUnit = second->character;
    // A character of the scene registry: the world's speed reaches its animator.
    const auto bystander = Enemy(3);
    // The animator is attached before the character is registered, giving the world speed
    // something visible to act on besides its own value.
    const auto animator = bystander->object->AddComponent<Animator>();
    bystander->character->Components->ModelAnimator = animator;
    Register(*bystander, "Bystander");
    GlobalGameState::GetWorldPause();
    Frame();
    EXPECT_FLOAT_EQ(GlobalGameState::WorldPause()->Speed(), 1.0f);
    // Zero status is the fall itself. The frame after it is needed because the controller notices
    // it while updating, not inside SetValue.
    second->unit->Status->SetValue(0);
    Frame();
    EXPECT_TRUE(controller->SecondUnitDefeatHandled);
    EXPECT_FLOAT_EQ(GlobalGameState::WorldPause()->Speed(), FieldOutcomeController::SecondUnitWorldSpeed);
    // The literal is checked beside the constant so that a changed constant does not pass
    // unnoticed.
    EXPECT_FLOAT_EQ(GlobalGameState::WorldPause()->Speed(), 0.05f) << "5 % speed";
    EXPECT_FLOAT_EQ(animator->speed(), 0.05f);
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 6.0f);
    EXPECT_EQ(pad->highFrequencyMotorSpeed(), 6.0f);
    ASSERT_EQ(camera->shakes.size(), 1u);
    EXPECT_EQ(camera->shakes[0].frames, 200);
    EXPECT_FLOAT_EQ(camera->shakes[0].amplitude, 4.0f);
    EXPECT_FLOAT_EQ(camera->shakes[0].frequency, 4.0f);
    EXPECT_EQ(camera->stops, 0);

    // 3.5 s of scaled time at 60 frames a second, then the rumble, the shake and the slow speed end.
    int frames = 0;
    // The wait does not run at the slowed world speed: 3.5 s at 60 frames a second is 210 frames,
    // whereas at 5 % it would take 4200. The bound of 600 ends the loop if the speed never returns
    // to 1.
    while (GlobalGameState::WorldPause()->Speed() != 1.0f && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 210, 1);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    EXPECT_EQ(pad->lowFrequencyMotorSpeed(), 0.0f) << "stopped long before its own 10 s";
    EXPECT_EQ(pad->resetHapticsCount(), 1);
    EXPECT_EQ(camera->stops, 1);

    // Once per battle: the battle's end clears the mark for the next one.
    Frame(60 * 4);
    // The unit is still at zero, yet the world runs at full speed because the fall has already
    // been handled.
    EXPECT_FLOAT_EQ(GlobalGameState::WorldPause()->Speed(), 1.0f);
    battle->Busy.SetValue(true);
    battle->Busy.SetValue(false);
    EXPECT_FALSE(controller->SecondUnitDefeatHandled);
}

TEST_F(FieldOutcomeControllerTest, ABattleEndWithoutAClearEventCommitsThePendingFlagsAndLocksInput) {
    // A pending flag has no count until it is committed, so GetCount tells the outcomes apart: 1
    // after a commit, 0 while it waits or once it is dropped.
    GameState::Flags.MarkPending("DuringBattle", false);
    // Raising and dropping Busy plays a whole battle. No frame follows before the checks, so the
    // controller's answer has to happen inside the second SetValue.
    battle->Busy.SetValue(true);
    battle->Busy.SetValue(false);
    EXPECT_EQ(GameState::Flags.GetCount("DuringBattle", false), 1);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Gameplay));
}

TEST_F(FieldOutcomeControllerTest, ABattleEndWithAClearEventPlaysItAndLeavesThePendingFlagsToIt) {
    // The clear script is loaded by name, so the catalogue has to be ready before the battle ends.
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    battle->DefaultClearScript = FieldOutcomeController::AfterDefeatEventName;
    GameState::Flags.MarkPending("DuringBattle", false);
    battle->Busy.SetValue(true);
    battle->Busy.SetValue(false);
    ASSERT_TRUE(EventScriptPlayer::Instance()->CurrentScript());
    EXPECT_EQ(EventScriptPlayer::Instance()->CurrentScript()->Name(), battle->DefaultClearScript);
    // The script takes over from here: committing the flags or taking the gameplay lock already at
    // the battle's end would get ahead of it.
    EXPECT_EQ(GameState::Flags.GetCount("DuringBattle", false), 0);
    EXPECT_FALSE(InputHub::HasLock(InputLock::Gameplay));
}

TEST_F(FieldOutcomeControllerTest, ABattleEndWhileThePlayerIsDownIsLeftToTheDefeat) {
    GameState::Flags.MarkPending("DuringBattle", false);
    // The player is down before the battle ends and no frame is stepped, so this isolates the
    // battle-end handler, which must neither commit nor lock. The defeat handling itself runs in
    // the controller's update.
    player->unit->Status->SetValue(0);
    battle->Busy.SetValue(true);
    battle->Busy.SetValue(false);
    EXPECT_EQ(GameState::Flags.GetCount("DuringBattle", false), 0);
    EXPECT_FALSE(InputHub::HasLock(InputLock::Gameplay));
}

TEST_F(FieldOutcomeControllerTest, ThePlayersDefeatIsHandledOnceAndDropsThePendingFlagsAfterTheHitStop) {
    GameState::Flags.MarkPending("DuringBattle", false);
    player->unit->Status->SetValue(0);
    // One frame is enough for the controller to see the zero status and block input; dropping the
    // flags comes later in the sequence, hence the 40 frames below.
    Frame();
    EXPECT_TRUE(controller->PlayerDefeatHandled);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Block));
    Frame(40);
    EXPECT_EQ(GameState::Flags.GetCount("DuringBattle", true), 0) << "dropped by the defeat";
    EXPECT_EQ(Record().TransitionCount, 0) << "no exit hub: the sequence stops before the travel";
    ASSERT_TRUE(FieldOutcomeController::IsSwitchStartHandlerRegistered());

    // The next scene's controller meets another defeat: the run-wide handler stays registered once.
    const std::size_t handlers = SceneDirector::Instance()->SwitchStarted.size();
    // The player's status is still zero, so the new controller meets a defeat with its own unset
    // mark. That mark belongs to one controller, while the switch handler is shared and must not
    // be added again.
    const auto next = GameObject::Create("Field02")->AddComponent<FieldOutcomeController>();
    Frame(45);
    EXPECT_TRUE(next->PlayerDefeatHandled);
    EXPECT_EQ(SceneDirector::Instance()->SwitchStarted.size(), handlers);
}

// The player's object driving a body whose status is spent, and the HUD whose panel the release hides.
struct SpentBodyScene {
    std::unique_ptr<Npc> body;
    Ref<PlayerController> player;
    Ref<HudPopupSequencer> sequencer;
    Ref<HudRoot> hud;

    // Links the pieces the release sequence looks at: the body is the active one with its status
    // spent, the player controls it and has the partner to return to, and the HUD shows its panel
    // through the sequencer. The caller passes the registry and partner of its own fixture.
    SpentBodyScene(SceneNamedObjectRegistry& registry, const Ref<CharacterBase>& partner) {
        body = std::make_unique<Npc>("Body", Vector3(1, 0, 0), 777, false);
        body->unit->StatusRecord = std::make_shared<CharacterStatus>();
        body->unit->StatusRecord->SubParameter3 = 0.0f;
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = Ref<CharacterComponent>(body->unit.get());
        player = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
        player->Partner = partner;
        player->ControlledCharacter = body->character;
        // Registered under its object name so that a lookup in the registry can find the player's
        // object.
        registry.RegisterObject(player, PlayerController::ObjectName);
        auto hudObject = GameObject::Create("Hud");
        sequencer = hudObject->AddComponent<HudPopupSequencer>();
        hud = hudObject->AddComponent<HudRoot>();
        hud->manager = sequencer;
        sequencer->DisplayObject = GameObject::Create("Display");
        GlobalGameState::SetHud(hud);
    }
    // Counts repeats, because the test has to see the release command sent again and again, not
    // merely once.
    std::ptrdiff_t Sent(std::int32_t command) const {
        const auto& sent = body->character->commands;
        return std::count(sent.begin(), sent.end(), command);
    }
};

TEST_F(FieldOutcomeControllerTest, ABattleEndWithASpentBodyReleasesTheBodyAndHidesThePanelMeanwhile) {
    SpentBodyScene scene(Registry(), player->character);
    GameState::Flags.MarkPending("DuringBattle", false);
    // Gives the newly added components a frame to start before the battle end relies on them.
    Frame();
    battle->Busy.SetValue(true);
    battle->Busy.SetValue(false);
    // A spent body does not change the ordinary outcome: the pending flags are committed and the
    // lock is taken at once, while the release goes on over later frames.
    EXPECT_EQ(GameState::Flags.GetCount("DuringBattle", false), 1);
    EXPECT_TRUE(InputHub::HasLock(InputLock::Gameplay));
    EXPECT_TRUE(scene.sequencer->isBusy);

    // The release is asked again on every frame the body has not reached its released state.
    Frame(3);
    EXPECT_GE(scene.Sent(FieldOutcomeController::ReleaseBodyEvent), 3);
    // The state is set by hand in place of the body's own reaction to the command, which lets the
    // sequence move on to hiding the panel.
    scene.body->character->stateId = FieldOutcomeController::ReleasedBodyState;
    Frame(52);
    EXPECT_FALSE(scene.sequencer->DisplayObject->activeSelf());
    EXPECT_FALSE(scene.hud->PlayerPanelShown);
    // Waiting longer changes nothing, since the panel's return depends on the player letting go of
    // the body and not on time. Clearing ControlledCharacter below ends the wait within two
    // frames.
    Frame(110);
    EXPECT_FALSE(scene.sequencer->DisplayObject->activeSelf()) << "until the player has left the body";
    scene.player->ControlledCharacter = {};
    Frame(2);
    EXPECT_TRUE(scene.sequencer->DisplayObject->activeSelf());
    EXPECT_TRUE(scene.hud->PlayerPanelShown);
}

TEST_F(FieldOutcomeControllerTest, TheEventAfterADefeatIsOfferedOnlyUntilItHasBeenRead) {
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    const auto scripts = EventScriptPlayer::Instance();
    scripts->EnsureInitialized();
    std::vector<std::string> started;
    // The handler refers to locals of this test, so it is added under an owner and removed by that
    // owner before they go out of scope.
    EventScriptPlayer::EventStarted().Add([&] { started.push_back(scripts->CurrentScript()->Name()); }, this);
    const std::string name = FieldOutcomeController::AfterDefeatEventName;
    // The task is not awaited, so three frames let it load and start the script; without them the
    // wait could end at once because nothing plays yet. The last two frames let it finish its work
    // after the script. A failed ASSERT leaves only this lambda, not the test.
    const auto switchCompleted = [] {
        FieldOutcomeController::OnSwitchCompletedAsync().Forget();
        Frame(3);
        ASSERT_TRUE(Player::RunUntil([] { return !EventScriptPlayer::IsPlaying(); }, 600));
        Frame(2);
    };

    switchCompleted();
    EXPECT_EQ(started, std::vector<std::string>{name});
    EXPECT_TRUE(GameState::Flags.HasCount(name)) << "the read count is kept under the script's name";
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::EventScript(name)), 0)
        << "its load is given back once it has played";

    // The first run left a read count under the name, so the same call now starts nothing and the
    // list keeps its one entry.
    switchCompleted();
    EXPECT_EQ(started.size(), 1u);

    // A secondary counter alone already counts as read.
    GameState::Flags.Remove(name);
    // The read count has just been removed, so the total of 1 is the sole reason left for not
    // offering the event.
    GameState::Flags.SetTotal(name, 1);
    switchCompleted();
    EXPECT_EQ(started.size(), 1u);
    EventScriptPlayer::EventStarted().RemoveOwner(this);
}

}  // namespace field_outcome_test
