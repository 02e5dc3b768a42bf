// The battle flow on a small battle scene on the virtual clock: a context with its groups and
// monitor on its own object, the player's controller, and the bundled phase-table fixtures 5 to 7.
#include "src/character/ai/AiFixture.h"

#include "character/machine/FsmCharacterRoutines.h"
#include "flow/battle/BattleFlowController.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/ConditionCheck.h"
#include "flow/battle/states/BattleEndState.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "flow/battle/states/BattleSetupState.h"
#include "flow/battle/states/ScriptedPhaseState.h"
#include "flow/battle/states/TargetFlagWaitState.h"
#include "flow/battle/states/TimedWaitState.h"
#include "character/player/PlayerController.h"
#include "field/area/FieldOutcomeController.h"
#include "foundation/character/HitDefinition.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/state/GameState.h"
#include "foundation/state/StateChecksum.h"
#include "gameplay/CharacterStatus.h"
#include "gameplay/CharacterStatusRegistry.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/time/TimerManager.h"

#include "addressables/Addressables.h"
#include "engine/math/Random.h"
#include "support/FreshEngine.h"
#include "ui/Canvas.h"

namespace battle_flow_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

class BattleFlowTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        GameObject::Create(TimerCheck::SceneAnchorName);
        battle = MakeBattle();
        body = std::make_unique<Npc>("Body", Vector3(2, 0, 0), 900, false);
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
        CharacterStatusRegistry::Instance()->ActiveBody = body->object;
        auto controller = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        Registry().RegisterObject(controller, PlayerController::ObjectName);
        controller->ControlledCharacter = body->character;
        battle->QuestTracker = battle->gameObject()->AddComponent<QuestTrackerHud>();
    }
    BattleFlowController& Flow() { return *battle->FlowController; }
    template <class T>
    bool In() {
        return Flow().FlowMachine && Flow().FlowMachine->IsCurrentState<T>();
    }
    // Frames until the machine leaves T (at most limit); the count.
    template <class T>
    int FramesIn(int limit) {
        int frames = 0;
        while (In<T>() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    void SetPlayerState(int32_t id) { body->character->stateId = id; }
    // The half-HP battle (table 5) from a fresh engine and the seed, to its end: the state checksum
    // at the end of every frame. The boss is hit for 1 at frame hitAt of the run.
    std::vector<std::uint64_t> PlayHalfHpBattle(int32_t seed, int hitAt) {
        TearDown();
        body.reset();
        for (const auto& object : Object::FindObjectsOfType<GameObject>(true))
            if (object && !object->isAsset() && !object->transform()->parent()) Object::DestroyImmediate(object.get());
        testsupport::ResetEngine();
        SetUp();
        Random::InitState(seed);
        Npc boss("Boss", Vector3(5, 0, 0), 910, false);
        boss.unit->Status = std::make_shared<LifeStat>(0, 15, 15);
        battle->GetUnitRegistry().SecondUnit = boss.character;
        auto view = GameObject::Create("TrackerView")->AddComponent<QuestTrackerView>();
        battle->QuestTracker->View = view;
        SetPlayerState(9);
        battle->Begin(5);
        std::vector<std::uint64_t> sums;
        for (int frame = 0; frame < 600 && !In<BattleClosedState>(); ++frame) {
            if (frame == hitAt) boss.unit->Status->Add(-1);
            if (In<TargetFlagWaitState>()) view->TargetFlag = true;
            if (In<BattleEndState>()) SetPlayerState(BattleEndState::RestState);
            Frame();
            sums.push_back(StateChecksum::Take());
        }
        EXPECT_TRUE(In<BattleClosedState>()) << "the battle ran to its close";
        // The close routine waits its pause after the machine has closed; it ends before the next
        // reset, which would otherwise drop it while it waits.
        for (int frame = 0; frame < 180 && battle->Busy.Value(); ++frame) Frame();
        EXPECT_FALSE(battle->Busy.Value()) << "the close routine ended";
        return sums;
    }

    Ref<BattleContext> battle;
    std::unique_ptr<Npc> body;
};

TEST_F(BattleFlowTest, TheFirstEntryWaitsForTheIdlePostureAndTheNextLeavesSetUpAtOnce) {
    SetPlayerState(0);
    battle->Begin(6);
    EXPECT_TRUE(battle->Busy.Value());
    EXPECT_TRUE(In<BattleSetupState>());
    Frame(3);
    EXPECT_TRUE(In<BattleSetupState>()) << "not idle yet";
    EXPECT_FALSE(body->character->commands.empty());
    EXPECT_EQ(body->character->commands.front(), BattleFlowTerms::PostureCommand);

    body->character->commands.clear();
    body->character->CommandFlag = true;
    Frame();
    EXPECT_TRUE(body->character->commands.empty()) << "no posture command while CommandFlag is set";

    SetPlayerState(9);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    ASSERT_EQ(battle->GetRequestQueue().TimerRequests().size(), 1u) << "the countdown entry";

    // The countdown of 30 s ends the first entry; the next set-up leaves at its first update.
    FramesIn<BattlePhaseState>(31 * 60);
    EXPECT_EQ(Flow().EntryCounter, 1);
    Frame(2);
    EXPECT_TRUE(In<BattlePhaseState>());
    EXPECT_EQ(battle->GetRequestQueue().ClearRequests().size(), 1u) << "the second entry's own request";
}

TEST_F(BattleFlowTest, HalfHpAndTheNamedWaitBeforeTheTargetFlagDecidesTheEnd) {
    Npc boss("Boss", Vector3(5, 0, 0), 910, false);
    boss.unit->Status = std::make_shared<LifeStat>(0, 15, 15);
    battle->GetUnitRegistry().SecondUnit = boss.character;
    auto view = GameObject::Create("TrackerView")->AddComponent<QuestTrackerView>();
    battle->QuestTracker->View = view;
    SetPlayerState(9);
    battle->Begin(5);
    EXPECT_EQ(boss.unit->Status->CurrentValue(), 8) << "-7 of 15";
    EXPECT_EQ(Flow().PhaseName, "2.5");
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());

    const int before = FramesIn<BattlePhaseState>(60);
    ASSERT_TRUE(In<TimedWaitState>()) << "the name is not the default text";
    EXPECT_LT(before, 60);
    const int waited = FramesIn<TimedWaitState>(400);
    EXPECT_NEAR(waited, 150, 2) << "2.5 s";
    EXPECT_TRUE(In<TargetFlagWaitState>()) << "the target flag is clear";
    Frame(5);
    EXPECT_TRUE(In<TargetFlagWaitState>());
    view->TargetFlag = true;
    Frame(2);
    EXPECT_TRUE(In<BattleEndState>() || In<BattleClosedState>());
}

// The first frame whose checksum differs, -1 when the lists are equal.
int FirstDifference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<int>(i);
    return -1;
}

TEST_F(BattleFlowTest, ABattleReplaysFrameForFrameWithItsSeedAndDiffersFromWhereThePlayDoes) {
    const auto first = PlayHalfHpBattle(11, 40);
    ASSERT_GT(first.size(), 150u) << "the wait of 2.5 s is inside the run";
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(11, 40), first), -1) << "one seed, one play";
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(12, 40), first), 0) << "another seed from the first frame";
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(11, 41), first), 40) << "the hit a frame later";
}

TEST_F(BattleFlowTest, AnUnparsableNameWaitsNoTime) {
    SetPlayerState(9);
    battle->Begin(6);
    Flow().PhaseName = "soon";
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    Flow().FlowMachine->SendEvent(BattleFlowEvent::TimedWait);
    Frame();
    ASSERT_TRUE(In<TimedWaitState>());
    EXPECT_LE(FramesIn<TimedWaitState>(10), 2);
}

TEST_F(BattleFlowTest, ADownedPlayerEndsANormalEntryAtOnce) {
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    SetPlayerState(BattleFlowTerms::DownedState);
    body->unit->Status->SetValue(0);
    if (auto flags = std::dynamic_pointer_cast<IRangeFlags>(body->unit->Status)) flags->SetDepleted(true);
    Frame(2);
    EXPECT_FALSE(In<BattlePhaseState>());
}

TEST_F(BattleFlowTest, RequestsAnEventScriptLeftTakePrecedence) {
    battle->AddCountRequest("scripted", 3);
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    EXPECT_TRUE(battle->GetRequestQueue().TimerRequests().empty());
    ASSERT_EQ(battle->GetRequestQueue().CountRequests().size(), 1u);
    EXPECT_EQ(battle->GetRequestQueue().CountRequests()[0]->Id, "scripted");
}

TEST_F(BattleFlowTest, AnEmptyScriptedBattleClosesWithoutThePauseAndReleasesItsTimer) {
    SetPlayerState(9);
    battle->Begin(7);
    Frame(2);
    ASSERT_TRUE(In<ScriptedPhaseState>());
    const auto overrides = GlobalGameState::BattleOverrides();
    ASSERT_TRUE(overrides);
    EXPECT_TRUE(overrides->First);
    EXPECT_TRUE(body->character->Flag29()) << "the player's override state";

    FramesIn<ScriptedPhaseState>(30);
    ASSERT_TRUE(In<BattleEndState>());
    Frame(3);
    EXPECT_TRUE(In<BattleEndState>()) << "waits for the player's rest state";
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value()) << "no one-second pause";
    EXPECT_FALSE(overrides->AnyEnabled());
    EXPECT_FALSE(body->character->Flag29());
    const auto& timers = GlobalGameState::Timers()->Timers();
    EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [&](const auto& t) { return t == Flow().PhaseTimer; }));
}

// Every field scene begins battle 0: an empty battle of one clear entry. Without an active body no
// met condition is reported, so it is not run; with one it runs from set-up to the close.
TEST_F(BattleFlowTest, TheFieldsEmptyBattleRunsToTheCloseOnlyWithAnActiveBody) {
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    battle->Begin(0);
    EXPECT_FALSE(battle->Busy.Value());
    EXPECT_FALSE(Flow().FlowMachine) << "the flow is not set up";
    EXPECT_TRUE(battle->IsEmptyBattle());

    CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
    SetPlayerState(9);
    battle->Begin(0);
    EXPECT_TRUE(battle->Busy.Value());
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    ASSERT_EQ(battle->GetRequestQueue().ClearRequests().size(), 1u);
    FramesIn<BattlePhaseState>(10);
    ASSERT_TRUE(In<BattleEndState>()) << "met at once; the tracker without a view gives the target flag";
    Frame(2);
    EXPECT_TRUE(In<BattleEndState>()) << "waits for the player's rest state";
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value()) << "closed without the pause";
}

// The field's outcome chooses the clear script by the battle's time after the battle has ended.
TEST_F(BattleFlowTest, StopTakesThePhaseTimerOffTheManagerAndKeepsItsTimeForTheClearScript) {
    battle->ClearTimeLimits = {2};
    battle->TimedClearScripts = {"Slow"};
    battle->DefaultClearScript = "Quick";
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    const std::shared_ptr<ITimer> timer = Flow().PhaseTimer;
    ASSERT_TRUE(timer);
    Frame(3 * 60);
    battle->EndBattle();
    const auto& timers = GlobalGameState::Timers()->Timers();
    EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [&](const auto& t) { return t == timer; }));
    EXPECT_EQ(Flow().EntryCounter, 0);
    EXPECT_NEAR(battle->GetTimerValue(), 3.0f, 0.05f);
    EXPECT_EQ(FieldOutcomeController::ChooseClearScript(*battle), "Slow") << "3 s is over the limit of 2";
    Frame(60);
    EXPECT_NEAR(battle->GetTimerValue(), 3.0f, 0.05f) << "stopped with the battle";
}

TEST_F(BattleFlowTest, ALaterEntrysSetUpStillSendsThePostureCommandOnce) {
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    FramesIn<BattlePhaseState>(31 * 60);
    ASSERT_EQ(Flow().EntryCounter, 1);
    ASSERT_TRUE(In<BattleSetupState>());
    SetPlayerState(0);
    body->character->commands.clear();
    FramesIn<BattleSetupState>(3 * 60);
    EXPECT_TRUE(In<BattlePhaseState>()) << "left at its first update all the same";
    EXPECT_EQ(std::count(body->character->commands.begin(), body->character->commands.end(),
                         BattleFlowTerms::PostureCommand),
              1);
}

TEST_F(BattleFlowTest, ApplyDefeatNeedsAMatchingFlagAndAListedUnit) {
    auto a = std::make_unique<Npc>("a", Vector3(0, 0, 0), 10);
    battle->AddUnit(a->character);
    a->character->IgnoreDamage = true;
    struct Case {
        bool first, second, hitFirst, hitSecond, listed, defeated;
    };
    for (const Case& k : {Case{false, false, true, false, true, false}, Case{true, false, false, true, true, false},
                          Case{false, true, false, true, true, true}, Case{true, false, true, false, false, false},
                          Case{true, false, true, false, true, true}}) {
        a->unit->Status->SetValue(100);
        a->character->IgnoreDamage = true;
        BattleOverrideFlags flags;
        flags.Set(k.first, k.second, false, false);
        Npc stranger("stranger", Vector3(0, 0, 0), 11);
        flags.ApplyDefeat(k.hitFirst, k.hitSecond, k.listed ? a->character : Ref<CharacterBase>(stranger.character));
        EXPECT_EQ(a->unit->Status->CurrentValue() == 0, k.defeated) << k.first << k.second << k.hitFirst << k.hitSecond;
        EXPECT_EQ(a->character->IgnoreDamage, !k.defeated);
    }
    BattleOverrideFlags flags;
    EXPECT_TRUE(flags.Set(false, false, false, true));
    EXPECT_NO_THROW(flags.Reset()) << "no HUD, no notice";
    EXPECT_FALSE(flags.AnyEnabled());
}

TEST_F(BattleFlowTest, AnOrdinaryHitLeavesHpWhileIgnoreDamageIsSet) {
    auto def = std::make_shared<HitDefinition>();
    def->Amount = 5.0f;
    auto attack = std::make_shared<AttackSpec>(def, 0, 0, 0.0f, body->character, nullptr);
    bool machineSwitch = false;
    body->character->IgnoreDamage = true;
    FsmCharacterRoutines::DelayedDamage(*body->character, attack, machineSwitch, {});
    EXPECT_EQ(body->unit->Status->CurrentValue(), 100);
    body->character->IgnoreDamage = false;
    FsmCharacterRoutines::DelayedDamage(*body->character, attack, machineSwitch, {});
    EXPECT_EQ(body->unit->Status->CurrentValue(), 95);
}

TEST_F(BattleFlowTest, AUnitCountOf1221000NeverOpensTheCountWindow) {
    auto hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
    GlobalGameState::SetHud(hud);
    auto canvas = GameObject::Create("Canvas");
    hud->windowLoader = canvas->AddComponent<UiWindowLoader>();
    hud->windowLoader->canvas = canvas->AddComponent<ui::Canvas>();
    SetPlayerState(9);
    // Two entries, the first a countdown: unit count 2 opens the window, 1221000 does not.
    for (const auto& [table, opens] : {std::pair{6, true}, std::pair{8, false}}) {
        battle->Begin(table);
        Frame(2);
        ASSERT_TRUE(In<BattlePhaseState>()) << table;
        EXPECT_EQ(static_cast<bool>(hud->windowLoader->flowWindow), opens) << table;
        battle->EndBattle();
        hud->windowLoader->CloseFlowWindow();
        Frame();
    }
    GlobalGameState::SetHud({});
}

// Character ids run past 32 bits; the saved body lists hold the body number.
TEST_F(BattleFlowTest, ADownedUnitWithAStoredStatusJoinsThePartyUnderItsBodyNumber) {
    constexpr int64_t WolfId = 20000000001;
    constexpr int64_t StrayId = 20000000002;
    Npc wolf("Wolf", Vector3(3, 0, 0), WolfId);
    Npc stray("Stray", Vector3(4, 0, 0), StrayId);
    wolf.unit->Calculator->SetBodyId(1234);
    stray.unit->Calculator->SetBodyId(1235);
    auto status = std::make_shared<CharacterStatus>();
    status->CycleFlag = true;
    CharacterStatusRegistry::Instance()->RegisterStatus(WolfId, status);
    battle->GetUnitRegistry().Downed = {wolf.character, stray.character};
    auto join = BattleEndState::JoinDownedUnitsAsync(*battle);
    ASSERT_TRUE(Player::RunUntil([&] { return join.IsCompleted(); }, 10));
    EXPECT_TRUE(status->KeepsPosition);
    EXPECT_FALSE(status->CycleFlag);
    EXPECT_TRUE(battle->GetPartyGroup().InParty(wolf.character));
    EXPECT_EQ(GameState::BodyIdListA, (std::vector<int32_t>{1234}));
    EXPECT_EQ(GameState::BodyIdListB, (std::vector<int32_t>{1234}));
    EXPECT_FALSE(battle->GetPartyGroup().InParty(stray.character)) << "no stored status";
}

}  // namespace battle_flow_test
