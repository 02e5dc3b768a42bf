// A small battle scene on the virtual clock: a context whose groups and monitor it keeps on its own
// object, computer-controlled units of the AI fixture and the bundled phase tables.
#include "src/character/ai/AiFixture.h"

#include "event/player/EventScriptPlayer.h"
#include "event/player/flow/FlowActionE.h"
#include "event/player/flow/PendingFlowRequest.h"
#include "flow/battle/BattleConditionMonitor.h"
#include "flow/battle/BattleEventBridge.h"
#include "flow/battle/BattleFlowController.h"
#include "flow/battle/BattleRequestQueue.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/WaveCounter.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "flow/battle/states/BattleSetupState.h"
#include "foundation/character/BattlePhaseTable.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/ConditionCheck.h"
#include "flow/battle/UnitEntryPlacement.h"
#include "character/player/PlayerController.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "foundation/time/GameTimer.h"
#include "presentation/time/TimerManager.h"
#include "presentation/time/WorldPauseController.h"

#include "addressables/Addressables.h"
#include "engine/rendering/Camera.h"

#include <stdexcept>

namespace battle_context_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

// Gives each test a battle context, an active body for the player and a registered player
// controller. Tests call the context directly and run frames only where a monitor, a timer or the
// flow has to act, so many checks see the state right after a call.
class BattleContextTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        battle = MakeBattle();
        // The player's active body, so that met conditions are reported.
        body = std::make_unique<Npc>("Body", Vector3(2, 0, 0), 900, false);
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
        CharacterStatusRegistry::Instance()->ActiveBody = body->object;
        // Begin sets the flow up, which binds the player's controller.
        auto controller = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        // Registered under its name, because that is how the battle set-up finds it. Two tests
        // below destroy it to show what happens when it is absent.
        Registry().RegisterObject(controller, PlayerController::ObjectName);
        controller->ControlledCharacter = body->character;
    }
    BattleUnitRegistry& Units() { return battle->GetUnitRegistry(); }
    // Registers the unit under its name, so table rows and requests that use the name find it. The
    // caller has to keep the returned pointer while the battle uses the unit.
    std::unique_ptr<Npc> Unit(const std::string& name) {
        auto npc = std::make_unique<Npc>(name, Vector3(0, 0, 0), 10);
        Register(*npc, name);
        return npc;
    }

    Ref<BattleContext> battle;
    std::unique_ptr<Npc> body;
};

TEST_F(BattleContextTest, TheRequestQueueKeepsEveryRecordAndItsLastOnesAfterClearing) {
    // Kinds 0 to 4 are valid; 5 is the first one refused.
    for (int kind = 0; kind < 5; ++kind) EXPECT_NO_THROW(BattleRequestQueue::CreateRecord(kind));
    EXPECT_THROW(BattleRequestQueue::CreateRecord(5), std::invalid_argument);
    BattleRequestQueue queue;
    EXPECT_FALSE(queue.HasAny());
    queue.AddCountRequest("c", 2);
    queue.AddCountRequest("c", 3);
    queue.AddTargetRequest("t");
    EXPECT_EQ(queue.CountRequests().size(), 2u) << "not merged";
    queue.ClearAll();
    EXPECT_FALSE(queue.HasAny());
    // Clearing empties the lists but not the memory of the last request: the count is 3, from the
    // second request, although both used the same id.
    ASSERT_TRUE(queue.LastCountRequest());
    EXPECT_EQ(queue.LastCountRequest()->Count, 3);
}

TEST_F(BattleContextTest, TwoBeginsRestartTheSpawnCountAndTheEncounterValueIsConsumedOnce) {
    auto a = Unit("a");
    // The value takes the place of the first row id for one battle: this begin gives 103 and 102,
    // and the next one gives 101 and 102 again because the value has been set back to 0.
    battle->EncounterValue = 103;
    battle->Begin(1);
    EXPECT_EQ(battle->GetPhaseTable().PhaseRowIds(), (std::vector<int32_t>{103, 102}));
    EXPECT_EQ(battle->EncounterValue, 0);
    EXPECT_EQ(battle->GetPhaseCount(), 2);
    // The total follows the number of phase rows, two in this table.
    EXPECT_EQ(battle->GetWaveCounter().Total, 2);
    battle->RegisterSpawnedUnit(a->character);
    battle->RegisterSpawnedUnit(a->character);
    EXPECT_EQ(battle->GetUnits().size(), 1u) << "one entry per unit";
    EXPECT_EQ(battle->SpawnCount, 1);
    battle->Begin(1);
    EXPECT_EQ(battle->SpawnCount, 0);
    EXPECT_EQ(battle->GetPhaseTable().PhaseRowIds(), (std::vector<int32_t>{101, 102})) << "the table's own key";
}

TEST_F(BattleContextTest, AnEmptyBattleAndAnEntryOutsideTheTablePlaceNothing) {
    auto scout = Unit("scout");
    auto guard = Unit("guard");
    battle->Begin(4);  // its first unit count is 0
    battle->SpawnPhaseUnits();
    EXPECT_TRUE(battle->IsEmptyBattle());
    battle->Begin(3);  // the flow's set-up places entry 0 (both names are present)
    // Taken after the begin, because the set-up may already have placed units; the later check
    // compares with this count and not with zero.
    const auto placed = battle->GetUnits().size();
    // Puts the counter past the table's last entry, so the next call has no row to place from.
    battle->FlowController->EntryCounter = 7;
    battle->SpawnPhaseUnits();
    EXPECT_FALSE(battle->IsEmptyBattle());
    EXPECT_EQ(battle->GetUnits().size(), placed) << "entry 7 places nothing";
}

TEST_F(BattleContextTest, OnlyTheEntrysGroupIsPlacedAndAPresentNameIsReused) {
    // Table 3, entry 0, group 301: "scout" and "guard"; "other" belongs to group 302.
    auto camera = GameObject::Create("Camera");
    // The tag makes this the main camera, from whose view the entry points of the units are worked
    // out.
    camera->set_tag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform()->set_position(Vector3(0, 0, -10));
    auto scout = Unit("scout");
    auto other = Unit("other");
    // Both units start inactive, so being active afterwards shows which of them the placement has
    // touched.
    scout->object->SetActive(false);
    other->object->SetActive(false);
    battle->Begin(3);
    battle->SpawnPhaseUnits();
    // The guard has no unit container in this scene: its position is skipped.
    EXPECT_EQ(battle->GetUnits(), (std::vector<Ref<CharacterBase>>{scout->character}));
    EXPECT_TRUE(scout->object->activeSelf()) << "reused and activated";
    EXPECT_FALSE(other->object->activeSelf()) << "another group's row";
    EXPECT_EQ(Units().SpawnedKeys, (std::vector<int64_t>{50}));
    EXPECT_EQ(battle->SpawnCount, 1);
}

TEST_F(BattleContextTest, UnitsEnterBeyondTheScreenEdgeAwayFromTheActiveBodyAtDepthZero) {
    auto camera = GameObject::Create("Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform()->set_position(Vector3(0, 1, -10));
    const UnitEntryPlacement placement;
    body->object->transform()->set_position(Vector3(0, 0, 0));
    const Vector3 fromRight = placement.GetEntryPoint();
    // The bound of 3 only asks for a point well out on the right side; the exact value depends on
    // the camera's view.
    EXPECT_GT(fromRight.x, 3.0f) << "x exactly 0 enters from the right";
    EXPECT_EQ(fromRight.z, 0.0f);
    // At x 2 the body is on the right, so the entry changes to the left. Its depth of 4 shows that
    // the entry's z stays 0 and does not follow the body.
    body->object->transform()->set_position(Vector3(2, 0, 4));
    const Vector3 fromLeft = placement.GetEntryPoint();
    EXPECT_LT(fromLeft.x, -3.0f);
    EXPECT_EQ(fromLeft.z, 0.0f);
    // The body's root stays where the stage made it; the body the player drives is the reference.
    auto root = GameObject::Create("BodyRoot");
    // The new root stands at x 0, which on its own would give an entry from the right. The entry
    // still comes from the left, because the controlled character is at x 2.
    CharacterStatusRegistry::Instance()->ActiveBody = root;
    EXPECT_LT(placement.GetEntryPoint().x, -3.0f);
}

TEST_F(BattleContextTest, RemovalsCountUnknownAndRepeatedUnitsAndTellTheActiveUnitOnce) {
    auto a = Unit("a");
    auto b = Unit("b");
    battle->AddUnit(a->character);
    int told = 0;
    auto subscription = battle->GetActiveUnitProperty().Subscribe([&](const Ref<CharacterBase>&) { ++told; });
    // Subscribing reports the current value at once, so the count restarts here and covers only
    // the removals.
    told = 0;
    Units().RemoveUnit(b->character);  // not registered
    Units().RemoveUnit(a->character);
    Units().RemoveUnit(a->character);
    // Each call counts, also the one for b, which was never added, and the second one for a.
    EXPECT_EQ(battle->GetCounter(), 3);
    EXPECT_EQ(battle->GetActiveUnitProperty().Value(), a->character);
    // Three calls give two notifications: the repeated removal of a leaves the property's value as
    // it was.
    EXPECT_EQ(told, 2);
    subscription.Dispose();
}

// The two downed units sit next to each other at the front of the list. A loop that removed a unit
// and then moved on without care would skip the second one, so c alone must remain after a single
// pass.
TEST_F(BattleContextTest, TwoAdjacentDownedUnitsLeaveInOnePass) {
    auto a = Unit("a");
    auto b = Unit("b");
    auto c = Unit("c");
    for (const auto* npc : {a.get(), b.get(), c.get()}) battle->AddUnit(npc->character);
    // State 77 is what the collection takes as downed here.
    a->character->stateId = 77;
    b->character->stateId = 77;
    // Switched off beforehand, so the check at the end can see that the collection switches it on.
    a->obstacle->set_enabled(false);
    battle->CollectDownedUnits();
    EXPECT_EQ(battle->GetUnits(), (std::vector<Ref<CharacterBase>>{c->character}));
    EXPECT_EQ(Units().Downed.size(), 2u);
    EXPECT_TRUE(a->obstacle->enabled()) << "an obstacle now";
}

TEST_F(BattleContextTest, DismissRevivesBlockedCompanionsButNeverThePlayer) {
    auto mate = Unit("mate");
    auto hero = Unit("hero");
    for (const auto* npc : {mate.get(), hero.get()}) {
        npc->object->set_tag(BattleUnits::CompanionTag);
        // The depleted flag belongs to a separate interface of the status object, hence the cast.
        // Value and flag are both set, so the unit is at zero and blocked at once.
        auto stat = std::dynamic_pointer_cast<IRangeFlags>(npc->unit->Status);
        npc->unit->Status->SetValue(0);
        stat->SetDepleted(true);
        battle->GetPartyGroup().Members.push_back(npc->character);
    }
    // The hero is a tagged, blocked party member just like the mate; being the player character is
    // the only thing that keeps him from being revived.
    battle->SetPlayerCharacter(hero->character);
    battle->GetPartyGroup().Dismiss();
    // The mate gets command 78 and a full status of 100, while the hero keeps 0 and gets no
    // command. Both leave the member list.
    EXPECT_EQ(mate->character->commands, (std::vector<int32_t>{78}));
    EXPECT_EQ(mate->unit->Status->CurrentValue(), 100);
    EXPECT_TRUE(hero->character->commands.empty());
    EXPECT_EQ(hero->unit->Status->CurrentValue(), 0);
    EXPECT_TRUE(battle->GetPartyGroup().Members.empty());
}

TEST_F(BattleContextTest, ConditionsMetAtOnceReportTheLastIdOfTheirKind) {
    // A count of 0 is reached with no unit defeated, so the condition is met as soon as the
    // monitor looks.
    battle->AddCountRequest("count0", 0);
    battle->ArmRequests();
    Frame(3);
    EXPECT_TRUE(battle->GetConditionMet());
    EXPECT_EQ(battle->GetMetConditionId(), "count0");

    battle->ClearConditionMet();
    // The queue has to be emptied as well as the flag, or arming again would bring back the count
    // request, which is met at once.
    battle->GetRequestQueue().ClearAll();
    battle->AddClearRequest("first");
    battle->AddClearRequest("last");
    battle->ArmRequests();
    Frame(3);
    EXPECT_TRUE(battle->GetConditionMet()) << "no unit registered";
    // Both clear requests are met in the same moment, and the one added later gives the id.
    EXPECT_EQ(battle->GetMetConditionId(), "last");
}

TEST_F(BattleContextTest, TargetHpThresholdsRoundHalvesToEvenAndAZeroTargetMeetsAtOnce) {
    struct Case {
        int32_t hp, percent, threshold;
    };
    // Half of 25 is 12.5 and goes to 12, half of 27 is 13.5 and goes to 14, half of 35 is 17.5 and
    // goes to 18. Rounding halves up would give 13 for the first, and cutting off would give 13
    // and 17 for the others.
    for (const Case c : {Case{25, 50, 12}, Case{27, 50, 14}, Case{35, 50, 18}}) {
        auto t = Unit("t" + std::to_string(c.hp));
        t->unit->Status->SetValue(c.hp);
        battle->AddTarget(t->character);
        // Every case arms the same check component again, so a threshold kept from the case before
        // would show up as a wrong number.
        auto check = battle->MonitorObject->GetComponent<TargetHpCheck>();
        ASSERT_TRUE(check->Arm(c.percent, *battle));
        EXPECT_EQ(check->Threshold, c.threshold) << c.hp;
        // Only the unit of the current case may be a target when the threshold is worked out.
        Units().Targets.clear();
    }
    auto zero = Unit("zero");
    zero->unit->Status->SetValue(0);
    // One percent of 0 is 0, and the unit already stands at 0, so the condition holds without a
    // hit.
    battle->AddHpRequest("hp", "zero", 1);
    battle->ArmRequests();
    Frame(3);
    EXPECT_TRUE(battle->GetConditionMet());
    EXPECT_EQ(battle->GetMetConditionId(), "hp");
}

TEST_F(BattleContextTest, AnHpRequestForAnUnknownNameIsSkippedAndTheRestIsArmed) {
    battle->AddHpRequest("hp", "nobody", 50);
    // A name that matches no unit adds no target, but the request does not stop the later arming
    // of the count request.
    EXPECT_TRUE(battle->GetTargets().empty());
    battle->AddCountRequest("count", 0);
    battle->ArmRequests();
    Frame(3);
    EXPECT_EQ(battle->GetMetConditionId(), "count");
}

TEST_F(BattleContextTest, AMetReportWhileThePlayerIsBlockedIsLost) {
    // Blocks the player before arming, so that the condition, which a count of 0 meets at once, is
    // reported while he cannot receive it.
    std::dynamic_pointer_cast<IRangeFlags>(body->unit->Status)->SetDepleted(true);
    battle->AddCountRequest("count", 0);
    battle->ArmRequests();
    Frame(3);
    EXPECT_FALSE(battle->GetConditionMet());
    std::dynamic_pointer_cast<IRangeFlags>(body->unit->Status)->SetDepleted(false);
    // The block is gone, yet further frames bring no report: a condition is reported once and is
    // not kept for later.
    Frame(3);
    EXPECT_FALSE(battle->GetConditionMet()) << "no retry";
}

TEST_F(BattleContextTest, ARestartedTimerStaysInTheManagerSoWorldPauseStopsIt) {
    // The timer check looks for a scene object with this name, so it has to exist before the watch
    // starts.
    GameObject::Create(TimerCheck::SceneAnchorName);
    auto monitor = battle->MonitorObject->GetComponent<BattleConditionMonitor>();
    monitor->StartTimerWatch(0.1f, "first");
    Frame(20);
    EXPECT_TRUE(monitor->Handled());
    EXPECT_EQ(monitor->MetConditionId(), "first");

    monitor->StartTimerWatch(1.0f, "second");  // the same timer again
    const auto& timers = GlobalGameState::Timers()->Timers();
    auto timer = monitor->TimerWatch->Check->Timer;
    // PauseAll and ResumeAll work on the manager's list, so a restarted timer that had dropped out
    // of it would run on through a pause.
    EXPECT_NE(std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t.get() == timer.get(); }),
              timers.end());
    GlobalGameState::Timers()->PauseAll();
    // Enough frames for the 1 s timer to run out if the pause did not hold it; the same number
    // after ResumeAll does let it finish.
    Frame(120);
    EXPECT_FALSE(monitor->Handled());
    // Starting a new watch clears the handled mark but not the id, so the id of the first watch
    // stays until the second one is met.
    EXPECT_EQ(monitor->MetConditionId(), "first");
    GlobalGameState::Timers()->ResumeAll();
    Frame(120);
    EXPECT_EQ(monitor->MetConditionId(), "second");
}

TEST_F(BattleContextTest, TheBridgeAppliesOnlyAQueueWithAValue) {
    auto bridge = battle->gameObject()->AddComponent<BattleEventBridge>();
    auto player = EventScriptPlayer::Instance();
    player->AddPendingFlowAction(FlowActionE(-3, "t"));
    bridge->OnEventFinished();
    EXPECT_FALSE(battle->GetRequestQueue().HasAny()) << "no value: dropped";
    // Finishing the event uses up the pending actions even when they are not applied, so the next
    // event starts without them and the action has to be added again below.
    EXPECT_FALSE(player->PendingFlow());

    player->AddPendingFlowAction(FlowActionE(-3, "t"));
    player->SetPendingFlowValue(4);
    bridge->OnEventFinished();
    ASSERT_EQ(battle->GetRequestQueue().TargetRequests().size(), 1u);
    // The value 4 sets both the number of waves and the number of phases, while the action itself
    // adds the target request.
    EXPECT_EQ(battle->GetWaveCounter().Total, 4);
    EXPECT_EQ(battle->GetPhaseCount(), 4);
}

TEST_F(BattleContextTest, EndBattleTearsDownAndLeavesThePlayerUntouchedWithoutOverrides) {
    auto a = Unit("a");
    battle->Begin(1);
    // Set by hand, so the check after the end does not depend on how far the flow has come.
    battle->Busy.SetValue(true);
    battle->AddUnit(a->character);
    battle->AddCountRequest("c", 1);
    battle->SetPlayerCharacter(body->character);
    // An ordinary value that is neither empty nor full, so that any reset or refill by the
    // teardown would change it.
    body->unit->Status->SetValue(40);
    battle->EndBattle();
    EXPECT_FALSE(battle->Busy.Value());
    EXPECT_TRUE(battle->GetUnits().empty());
    EXPECT_FALSE(battle->GetRequestQueue().HasAny());
    EXPECT_TRUE(battle->GetPhaseTable().PhaseRowIds().empty());
    EXPECT_EQ(body->unit->Status->CurrentValue(), 40);
}

TEST_F(BattleContextTest, ABattleBegunWithoutAPlayerControllerIsNotLeftBusy) {
    // Removed at once and not at the end of the frame, because Begin runs in the same frame and
    // must already find no controller.
    Object::DestroyImmediate(Object::FindObjectOfType<PlayerController>()->gameObject().get());
    bool busyEver = false;
    // Remembers whether the flag was ever true, even for a moment inside Begin, which the plain
    // check of the value afterwards could not show.
    const auto watch = battle->Busy.Subscribe([&](bool busy) { busyEver = busyEver || busy; });
    EXPECT_THROW(battle->Begin(1), NullReferenceException);
    EXPECT_FALSE(battle->Busy.Value()) << "the field's exits still fire";
    EXPECT_FALSE(busyEver) << "never marked busy";
    Frame(3);
    EXPECT_FALSE(battle->Busy.Value());
}

TEST_F(BattleContextTest, AControllerGoneBeforeALaterEntryEndsTheBattle) {
    body->character->stateId = 9;
    battle->Begin(6);  // two normal entries
    // These frames take the flow out of its set-up into the first phase, so the controller is lost
    // only when the battle is already running.
    Frame(2);
    BattleFlowController& flow = *battle->FlowController;
    ASSERT_TRUE(flow.FlowMachine->IsCurrentState<BattlePhaseState>());
    Object::DestroyImmediate(Object::FindObjectOfType<PlayerController>()->gameObject().get());
    // The entry is counted first, so the event moves the flow on to the second entry. The
    // transition is performed in the frame after it, and that is where the absent controller ends
    // the battle.
    flow.CountPhaseEntry();
    flow.FlowMachine->SendEvent(BattleFlowEvent::NextEntry);
    Frame();
    EXPECT_FALSE(battle->Busy.Value()) << "ended, not left busy";
    EXPECT_TRUE(battle->GetUnits().empty());
    Frame(3);
    EXPECT_FALSE(battle->Busy.Value()) << "no flow runs on";
}

TEST_F(BattleContextTest, ASkippedEmptyBeginLeavesARunningBattleAsItIs) {
    battle->Begin(1);
    ASSERT_TRUE(battle->Busy.Value());
    const auto rows = battle->GetPhaseTable().PhaseRowIds();
    // The address is kept along with the rows, so that a table replaced by one with equal contents
    // is noticed too.
    const BattlePhaseTable* table = &battle->GetPhaseTable();
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    battle->Begin(4);  // its first unit count is 0: not run without an active body
    EXPECT_EQ(&battle->GetPhaseTable(), table);
    EXPECT_EQ(battle->GetPhaseTable().PhaseRowIds(), rows);
    EXPECT_EQ(battle->GetPhaseCount(), 2);
    EXPECT_FALSE(battle->IsEmptyBattle());
    EXPECT_TRUE(battle->Busy.Value());
    // No frame has run since the first begin, so the set-up state is where the running battle was
    // left.
    EXPECT_TRUE(battle->FlowController->FlowMachine->IsCurrentState<BattleSetupState>());
}

}  // namespace battle_context_test
