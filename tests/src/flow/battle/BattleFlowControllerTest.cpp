// The battle flow on a small battle scene on the virtual clock: a context with its groups and
// monitor on its own object, the player's controller, and the bundled phase-table fixtures 5 to 7.
#include "src/character/ai/AiFixture.h"

#include "character/machine/FsmCharacterRoutines.h"
#include "flow/battle/BattleFlowController.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/ConditionCheck.h"
#include "flow/battle/states/BattleEndState.h"
#include "flow/battle/states/BattleIntroState.h"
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
#include "foundation/core/services/BattleOverrideQueries.h"
#include "foundation/state/GameState.h"
#include "foundation/state/StateChecksum.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/time/TimerManager.h"

#include "character/presentation/effects/RendererFade.h"
#include "character/status/StatusSetup2.h"
#include "masterdata/framework/MasterDataLoader.h"
#include "masterdata/tables/BodyData.h"
#include "src/masterdata/Catalogs.h"
#include "src/presentation/AudioFixture.h"

#include "addressables/Addressables.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "field/objects/PrefabRegistry.h"
#include "render/Volume.h"
#include "render/VolumeComponent.h"
#include "render/VolumeProfile.h"
#include "engine/math/Random.h"
#include "support/FreshEngine.h"
#include "ui/Canvas.h"

namespace battle_flow_test {

using namespace aitest;
using namespace engine;
using namespace orvane;

// Plays battles through the flow's state machine one frame at a time and checks which state holds,
// for how long, and what lets it go on. The fixture builds a battle context with one character who
// is both the active body and the controlled player, and the flow tests share a pattern: choose
// the player's state id, call Begin with a table number, advance frames, then ask the machine for
// its current state. The path runs from set-up, through an intro where there is one, to a normal
// or scripted phase, then waits, the end and the closed state. Whatever a table reads at Begin,
// such as the second unit or a left request, has to be in place before that call. Tests near the
// end call the override flags, the damage routine, the joining of downed units and the override
// queries directly.
class BattleFlowTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        GameObject::Create(TimerCheck::SceneAnchorName);
        battle = MakeBattle();
        body = std::make_unique<Npc>("Body", Vector3(2, 0, 0), 900, false);
        // Begin depends on this component: with it empty, battle 0 is not run and no state machine
        // is made. The same Npc is also given to the controller below, so one state id serves both
        // the active body and the player.
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
        CharacterStatusRegistry::Instance()->ActiveBody = body->object;
        auto controller = GameObject::Create("PlayerController")->AddComponent<PlayerController>();
        Registry().RegisterObject(controller, PlayerController::ObjectName);
        controller->ControlledCharacter = body->character;
        // The tracker is left without a view, which the flow takes as the target flag being given.
        // A test that wants to stop in TargetFlagWaitState has to attach a view whose flag is
        // clear.
        battle->QuestTracker = battle->gameObject()->AddComponent<QuestTrackerHud>();
    }
    BattleFlowController& Flow() { return *battle->FlowController; }
    template <class T>
    bool In() {
        // The machine does not exist until a battle has really been set up, so the null test makes
        // this false instead of a bad access. A false answer therefore means either another state
        // or no machine.
        return Flow().FlowMachine && Flow().FlowMachine->IsCurrentState<T>();
    }
    // Frames until the machine leaves T; the count, with a failure when it is still in T after limit.
    template <class T>
    int FramesIn(int limit) {
        // The state is tested before a frame is run, so 0 means the machine was not in T at the
        // call and 1 means that the first frame left it. The failure added at the limit is not
        // fatal: the caller goes on with the limit as its count.
        int frames = 0;
        while (In<T>() && frames < limit) {
            Frame();
            ++frames;
        }
        if (In<T>()) ADD_FAILURE() << "still in the state after " << limit << " frames";
        return frames;
    }
    // Frames until the close routine clears the busy flag; a failure when it is still set after limit.
    int FramesBusy(int limit) {
        // Watches the busy flag and not the machine, because in a battle that pauses at its close
        // the flag stays set for about 60 frames after BattleClosedState is reached.
        int frames = 0;
        while (battle->Busy.Value() && frames < limit) {
            Frame();
            ++frames;
        }
        if (battle->Busy.Value()) ADD_FAILURE() << "still busy after " << limit << " frames";
        return frames;
    }
    // Written straight into the character, with no command or animation behind it. The flow reads
    // this id at its gates: 9 passes as the idle posture in set-up, 0 does not, and the downed and
    // rest states have named constants.
    void SetPlayerState(int32_t id) { body->character->stateId = id; }
    // The half-HP battle (table 5) from a fresh engine and the seed, to its end: the state checksum
    // at the end of every frame. The boss is hit for 1 at frame hitAt of the run.
    std::vector<std::uint64_t> PlayHalfHpBattle(int32_t seed, int hitAt) {
        // A test calls this several times, so the fixture is taken down and set up again inside
        // the test. The body is released before the sweep and the engine reset, so that it does
        // not outlive the engine state it was built on.
        TearDown();
        body.reset();
        // Inactive objects are included, since a battle may have hidden some. Assets are passed
        // over, and destroying a root takes its children with it, so children need no call of
        // their own.
        for (const auto& object : Object::FindObjectsOfType<GameObject>(true))
            if (object && !object->isAsset() && !object->transform()->parent()) Object::DestroyImmediate(object.get());
        testsupport::ResetEngine();
        SetUp();
        // Seeded after SetUp and before the boss and Begin, so random draws made while the fixture
        // is built cannot shift the sequence that the battle sees.
        Random::InitState(seed);
        Npc boss("Boss", Vector3(5, 0, 0), 910, false);
        boss.unit->Status = std::make_shared<LifeStat>(0, 15, 15);
        battle->GetUnitRegistry().SecondUnit = boss.character;
        auto view = GameObject::Create("TrackerView")->AddComponent<QuestTrackerView>();
        battle->QuestTracker->View = view;
        SetPlayerState(9);
        battle->Begin(5);
        std::vector<std::uint64_t> sums;
        // Inputs go in before the frame and the checksum is taken after it, so sums[hitAt] is the
        // first entry that can show the hit. The inputs depend on the frame number and the current
        // state alone, which puts them on the same frames in a repeated run. The bound of 600 ends
        // a battle that never closes, and the check below reports it.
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
        EXPECT_NEAR(FramesBusy(180), 60, 1) << "the close pauses 1 s";
        return sums;
    }

    Ref<BattleContext> battle;
    std::unique_ptr<Npc> body;
};

TEST_F(BattleFlowTest, TheFirstEntryWaitsForTheIdlePostureAndTheNextLeavesSetUpAtOnce) {
    // State 0 is not the idle posture, so the first set-up has to stay where it is and ask for the
    // posture by command.
    SetPlayerState(0);
    battle->Begin(6);
    EXPECT_TRUE(battle->Busy.Value());
    EXPECT_TRUE(In<BattleSetupState>());
    Frame(3);
    EXPECT_TRUE(In<BattleSetupState>()) << "not idle yet";
    EXPECT_FALSE(body->character->commands.empty());
    EXPECT_EQ(body->character->commands.front(), BattleFlowTerms::PostureCommand);

    // Emptied so that the next check sees just what the following frame sends, and not the command
    // already recorded above.
    body->character->commands.clear();
    body->character->CommandFlag = true;
    Frame();
    EXPECT_TRUE(body->character->commands.empty()) << "no posture command while CommandFlag is set";

    SetPlayerState(9);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    ASSERT_EQ(battle->GetRequestQueue().TimerRequests().size(), 1u) << "the countdown entry";

    // The countdown of 30 s ends the first entry; the next set-up leaves at its first update.
    EXPECT_NEAR(FramesIn<BattlePhaseState>(31 * 60), 30 * 60, 2) << "a countdown of 30 s";
    // The counter starts at 0, so 1 stands for the second entry. EndBattle puts it back to 0.
    EXPECT_EQ(Flow().EntryCounter, 1);
    Frame(2);
    EXPECT_TRUE(In<BattlePhaseState>());
    EXPECT_EQ(battle->GetRequestQueue().ClearRequests().size(), 1u) << "the second entry's own request";
}

// Follows table 5 through its whole chain: set-up, phase, timed wait, target flag wait, end,
// closed. The frame count of each step is checked along with the order, so a state that is passed
// through too early or too late fails here.
TEST_F(BattleFlowTest, HalfHpAndTheNamedWaitBeforeTheTargetFlagDecidesTheEnd) {
    Npc boss("Boss", Vector3(5, 0, 0), 910, false);
    boss.unit->Status = std::make_shared<LifeStat>(0, 15, 15);
    battle->GetUnitRegistry().SecondUnit = boss.character;
    // The view starts with its flag clear, which is what holds the flow in TargetFlagWaitState
    // further down. With no view on the tracker the flow would go straight on to the end.
    auto view = GameObject::Create("TrackerView")->AddComponent<QuestTrackerView>();
    battle->QuestTracker->View = view;
    SetPlayerState(9);
    battle->Begin(5);
    // Checked before any frame has run: Begin itself takes the 7 off, 15 - 7 = 8. The boss and its
    // status must therefore be in the registry before Begin is called.
    EXPECT_EQ(boss.unit->Status->CurrentValue(), 8) << "-7 of 15";
    // The phase's name doubles as the length of the timed wait in seconds: "2.5" parses to 2.5,
    // which at 60 frames a second gives the 150 frames expected below.
    EXPECT_EQ(Flow().PhaseName, "2.5");
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());

    const int before = FramesIn<BattlePhaseState>(60);
    ASSERT_TRUE(In<TimedWaitState>()) << "the name is not the default text";
    EXPECT_EQ(before, 1) << "the half-HP condition is met at the first update";
    const int waited = FramesIn<TimedWaitState>(400);
    EXPECT_NEAR(waited, 150, 2) << "2.5 s";
    EXPECT_TRUE(In<TargetFlagWaitState>()) << "the target flag is clear";
    // Extra frames with the flag still clear show that the state really holds, and that it was not
    // merely seen on its way through.
    Frame(5);
    EXPECT_TRUE(In<TargetFlagWaitState>());
    view->TargetFlag = true;
    EXPECT_EQ(FramesIn<TargetFlagWaitState>(10), 1);
    ASSERT_TRUE(In<BattleEndState>());
    // The player still has state id 9 here and not the rest state, yet the end is left after one
    // frame. An empty battle would stay in this state until the player is at rest.
    EXPECT_EQ(FramesIn<BattleEndState>(10), 1);
    ASSERT_TRUE(In<BattleClosedState>()) << "not an empty battle: no wait for the rest state";
    EXPECT_TRUE(battle->Busy.Value());
    EXPECT_NEAR(FramesBusy(120), 60, 1) << "the close pauses 1 s";
}

// The first frame whose checksum differs, -1 when the lists are equal.
int FirstDifference(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
    // Runs to the longer length, so a missing entry counts as a difference: lists of 200 and 210
    // entries that agree on the first 200 give 200. Two empty lists give -1, the same as two equal
    // runs.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) return static_cast<int>(i);
    return -1;
}

TEST_F(BattleFlowTest, ABattleReplaysFrameForFrameWithItsSeedAndDiffersFromWhereThePlayDoes) {
    const auto first = PlayHalfHpBattle(11, 40);
    // Guards the comparisons below, which would also find no difference between two runs that
    // recorded nothing. A run longer than 150 frames must have gone past the timed wait.
    ASSERT_GT(first.size(), 150u) << "the wait of 2.5 s is inside the run";
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(11, 40), first), -1) << "one seed, one play";
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(12, 40), first), 0) << "another seed from the first frame";
    // With hits at 40 and 41, frames 0 to 39 have the same input in both runs. At frame 40 one
    // boss has lost a point and the other has not, so the first difference is index 40 exactly.
    EXPECT_EQ(FirstDifference(PlayHalfHpBattle(11, 41), first), 40) << "the hit a frame later";
}

TEST_F(BattleFlowTest, AnUnparsableNameWaitsNoTime) {
    SetPlayerState(9);
    battle->Begin(6);
    // Set after Begin, because Begin fills in the phase name from the table, as the "2.5" of table
    // 5 shows.
    Flow().PhaseName = "soon";
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    // Sent by hand to reach the timed wait at once, without playing out the 30 s countdown of
    // table 6's first entry.
    Flow().FlowMachine->SendEvent(BattleFlowEvent::TimedWait);
    Frame();
    ASSERT_TRUE(In<TimedWaitState>());
    EXPECT_LE(FramesIn<TimedWaitState>(10), 2);
}

// The entry used is the 30 s countdown, so leaving it within two frames cannot come from the time
// running out; it has to come from the player being down.
TEST_F(BattleFlowTest, ADownedPlayerEndsANormalEntryAtOnce) {
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    SetPlayerState(BattleFlowTerms::DownedState);
    // No hit is played here, so the state id, the life value and the depleted flag are put in
    // place one by one. The cast is tested because a status need not offer range flags.
    body->unit->Status->SetValue(0);
    if (auto flags = std::dynamic_pointer_cast<IRangeFlags>(body->unit->Status)) flags->SetDepleted(true);
    Frame(2);
    EXPECT_FALSE(In<BattlePhaseState>());
}

TEST_F(BattleFlowTest, RequestsAnEventScriptLeftTakePrecedence) {
    // Left in the queue before Begin, as an event script would do. Table 6 normally adds one
    // countdown request of its own; with this one already there the timer list stays empty and the
    // count request is kept unchanged.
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
    // The shared pointer is held for the whole test, so the same flags that were on during the
    // scripted phase can be read again after the close has reset them.
    const auto overrides = GlobalGameState::BattleOverrides();
    ASSERT_TRUE(overrides);
    EXPECT_TRUE(overrides->First);
    EXPECT_TRUE(body->character->Flag29()) << "the player's override state";

    EXPECT_EQ(FramesIn<ScriptedPhaseState>(30), 1) << "an empty scripted entry is met at once";
    ASSERT_TRUE(In<BattleEndState>());
    // The player is still in state 9, so an empty battle waits in its end state. The three frames
    // prove the wait, and the rest state set below releases it.
    Frame(3);
    EXPECT_TRUE(In<BattleEndState>()) << "waits for the player's rest state";
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value()) << "no one-second pause";
    EXPECT_FALSE(overrides->AnyEnabled());
    EXPECT_FALSE(body->character->Flag29());
    // The timer is looked for by identity and not by its time, so other timers on the manager do
    // not disturb the check.
    const auto& timers = GlobalGameState::Timers()->Timers();
    EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [&](const auto& t) { return t == Flow().PhaseTimer; }));
}

// Every field scene begins battle 0: an empty battle of one clear entry. Without an active body no
// met condition is reported, so it is not run; with one it runs from set-up to the close.
TEST_F(BattleFlowTest, TheFieldsEmptyBattleRunsToTheCloseOnlyWithAnActiveBody) {
    // The component alone is emptied; the active body's object stays set. That is enough for Begin
    // to return without a machine and without turning busy, although the battle still counts as
    // empty.
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
    battle->Begin(0);
    EXPECT_FALSE(battle->Busy.Value());
    EXPECT_FALSE(Flow().FlowMachine) << "the flow is not set up";
    EXPECT_TRUE(battle->IsEmptyBattle());

    CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->unit;
    SetPlayerState(9);
    // The same context is begun a second time. A Begin that was not run leaves nothing behind that
    // stops a later one.
    battle->Begin(0);
    EXPECT_TRUE(battle->Busy.Value());
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    ASSERT_EQ(battle->GetRequestQueue().ClearRequests().size(), 1u);
    EXPECT_EQ(FramesIn<BattlePhaseState>(10), 1);
    ASSERT_TRUE(In<BattleEndState>()) << "met at once; the tracker without a view gives the target flag";
    Frame(2);
    EXPECT_TRUE(In<BattleEndState>()) << "waits for the player's rest state";
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value()) << "closed without the pause";
}

// A map change brings the driven body over before the new scene's controller holds it: the field's
// empty battle is begun while the controller controls nobody, and takes the body once it does.
TEST_F(BattleFlowTest, TheFieldsEmptyBattleTakesTheBodyTheControllerHoldsAfterTheSetUpBegan) {
    auto controller = Registry().TryGetObject(PlayerController::ObjectName).As<PlayerController>();
    controller->ControlledCharacter = {};
    // The player's character is idle already, so the missing link from the controller is the one
    // thing that can hold the set-up here. Once the controller has the character, two frames are
    // enough to reach the phase.
    SetPlayerState(9);
    battle->Begin(0);
    Frame(2);
    EXPECT_TRUE(In<BattleSetupState>()) << "nobody to put in posture yet";
    controller->ControlledCharacter = body->character;
    Frame(2);
    EXPECT_EQ(battle->GetPlayerUnit(), body->character);
    ASSERT_TRUE(In<BattlePhaseState>());
    FramesIn<BattlePhaseState>(10);
    ASSERT_TRUE(In<BattleEndState>());
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value());
}

// The field's battle is begun before the area's characters are placed: one that stands in its posture
// later (an enemy at rest) was never collected, and the empty battle still closes, taking the player
// out of its posture.
TEST_F(BattleFlowTest, TheFieldsEmptyBattleEndsWhileACharacterPlacedAfterItsBeginStandsInPosture) {
    SetPlayerState(9);
    battle->Begin(0);
    // Made after Begin on purpose, so the battle cannot have collected it. It is registered and
    // given the posture state, which makes it look just like a unit that is still standing in
    // battle.
    Npc warden("Warden", Vector3(8, 0, 0), 920, false);
    Register(warden, "920");
    warden.character->stateId = 9;
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    FramesIn<BattlePhaseState>(10);
    ASSERT_TRUE(In<BattleEndState>()) << "the standing character does not hold the empty battle";
    // The set-up has sent commands too, so the list is emptied first. The end sends one posture
    // command a frame until the player is at rest: two frames, two commands. The same command that
    // asked for the posture also ends it.
    body->character->commands.clear();
    Frame(2);
    ASSERT_TRUE(In<BattleEndState>());
    EXPECT_EQ(body->character->commands, std::vector<int32_t>(2, BattleFlowTerms::PostureCommand))
        << "the end takes the player out of the posture the set-up put it in";
    SetPlayerState(BattleEndState::RestState);
    Frame(3);
    EXPECT_TRUE(In<BattleClosedState>());
    EXPECT_FALSE(battle->Busy.Value());
}

// Table 3 has no no-intro flag: with a second unit outside a quest its first entry is the boss case.
TEST_F(BattleFlowTest, TheBossIntroGreysTheScreenAndHidesTheBystandersWhileTheUnitsComeBackAfterIt) {
    const auto profile = ScriptableObject::CreateInstance<render::VolumeProfile>();
    profile->Add<render::ColorAdjustments>();
    const auto volume = GameObject::Create("BattleVolume")->AddComponent<render::Volume>();
    volume->set_sharedProfile(profile.get());
    // The volume has to be registered before Begin, because the grey is expected as soon as Begin
    // returns, before any frame.
    Registry().RegisterObject(volume, PrefabRegistry::BattleVolumeName);
    const auto view = GameObject::Create("Main Camera");
    view->set_tag("MainCamera");
    view->AddComponent<Camera>();
    Npc boss("Boss", Vector3(5, 0, 0), 910, false);
    Npc member("Member", Vector3(1, 0, 0), 911, false);
    Npc unit("Unit", Vector3(6, 0, 0), 912, false);
    Npc bystander("Bystander", Vector3(7, 0, 0), 913, false);
    // Four roles are told apart: the boss as second unit, a party member, a unit of the battle,
    // and a bystander that is registered and nothing more. During the intro the player, the boss
    // and the party member stay visible while the other two are hidden.
    battle->GetUnitRegistry().SecondUnit = boss.character;
    battle->GetPartyGroup().Members.push_back(member.character);
    battle->AddUnit(unit.character);
    Register(*body, "Body");
    for (const Npc* npc : {&boss, &member, &unit, &bystander}) Register(*npc, npc->object->name());
    SetPlayerState(9);
    battle->Begin(3);
    render::ColorAdjustments* grey = nullptr;
    ASSERT_TRUE(volume->profile()->TryGet(grey));
    EXPECT_TRUE(grey->active);
    EXPECT_FLOAT_EQ(grey->saturation.value(), -100.0f) << "the screen turns grey";

    Frame(2);
    ASSERT_TRUE(In<BattleIntroState>());
    EXPECT_TRUE(body->object->activeSelf());
    EXPECT_TRUE(boss.object->activeSelf());
    EXPECT_TRUE(member.object->activeSelf());
    EXPECT_FALSE(unit.object->activeSelf());
    EXPECT_FALSE(bystander.object->activeSelf());

    // The machine hands out its states as base pointers, so the intro is found by trying the cast
    // on each one.
    BattleIntroState* intro = nullptr;
    for (const auto& state : Flow().FlowMachine->States())
        if (auto* found = dynamic_cast<BattleIntroState*>(state.get())) intro = found;
    ASSERT_TRUE(intro && intro->Director);
    // The intro lasts as long as its director plays. Stopping it ends the intro without running
    // the sequence, and the phase follows within two frames.
    intro->Director->Stop();
    Frame(2);
    EXPECT_TRUE(In<BattlePhaseState>());
    EXPECT_TRUE(unit.object->activeSelf()) << "a unit of the battle is shown again";
    EXPECT_FALSE(bystander.object->activeSelf()) << "a bystander stays hidden for the battle";
}

// From the second entry on, the battle's units fade in over 1 s, held meanwhile, and the set-up
// waits for the fade before it leaves.
TEST_F(BattleFlowTest, ALaterEntrysUnitsFadeInOverASecondHeldWhileTheSetUpWaits) {
    Npc unit("Unit", Vector3(6, 0, 0), 912, false);
    // The property id must be set up before ColorPropertyId is read for the material and in the
    // alpha reader below.
    RendererFade::EnsureColorId();
    const auto material = Object::New<Material>();
    material->SetColor(RendererFade::ColorPropertyId(), Color(1, 1, 1, 1));
    const auto look = GameObject::Create("Look");
    // The renderer sits on a child of the unit and not on the unit itself, so the fade has to
    // reach down the hierarchy to be seen.
    look->transform()->SetParent(unit.object->transform().get(), false);
    const auto renderer = look->AddComponent<MeshRenderer>();
    renderer->set_sharedMaterials({material.get()});
    // Reads the colour override of material slot 0. With no override it gives -1, which no fade
    // produces, so a renderer that was never touched can be told from one faded to 0.
    const auto alpha = [&] {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, 0);
        return block.HasColor(RendererFade::ColorPropertyId()) ? block.GetColor(RendererFade::ColorPropertyId()).a : -1.0f;
    };
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    ASSERT_NEAR(FramesIn<BattlePhaseState>(31 * 60), 30 * 60, 2);
    ASSERT_EQ(Flow().EntryCounter, 1);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>()) << "no unit to fade in: the set-up left at once";
    // A unit of the second entry, and that entry's set-up entered again (the bundled tables place
    // no unit in a later entry).
    battle->AddUnit(unit.character);
    // Adding a unit to the running battle does not start a fade; that begins when the set-up is
    // entered.
    EXPECT_EQ(alpha(), -1.0f);
    Flow().FlowMachine->SendEvent(BattleFlowEvent::NextEntry);
    Frame();
    ASSERT_TRUE(In<BattleSetupState>());
    EXPECT_TRUE(unit.character->HoldFlag);
    EXPECT_NEAR(alpha(), 0.0f, 0.02f);

    // One frame has already run in the set-up, so 29 more make 30 of the 60 frames, and the alpha
    // should be near 30 / 60 = 0.5.
    Frame(29);
    EXPECT_TRUE(In<BattleSetupState>()) << "waits for the fade";
    EXPECT_TRUE(unit.character->HoldFlag);
    EXPECT_NEAR(alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(30 + FramesIn<BattleSetupState>(90), 60, 2) << "a fade of 1 s";
    EXPECT_TRUE(In<BattlePhaseState>());
    EXPECT_FALSE(unit.character->HoldFlag);
    // The override is still on the renderer at the end, with full alpha; had it been removed, the
    // reader would give -1.
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

// The set-up loads the two sound groups of each unit's body and those of the active body.
TEST_F(BattleFlowTest, TheSetUpLoadsTheSoundGroupsOfItsUnitsAndOfTheActiveBody) {
    const auto host = mdtest::BundledHost();
    const auto manager = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::CopyOfBundledCatalog());
    ASSERT_TRUE(host && manager);
    body->unit->Calculator->SetCharacterId(10000000002);  // the lantern keeper
    Npc hound("Hound", Vector3(6, 0, 0), 20000000001, false);
    Npc stranger("Stranger", Vector3(7, 0, 0), 912, false);  // no body row
    battle->AddUnit(hound.character);
    battle->AddUnit(stranger.character);
    // No group is loaded beforehand, so the keys found later come from this battle's set-up.
    ASSERT_TRUE(manager->GetSoundGroupKeys().empty());
    SetPlayerState(9);
    battle->Begin(6);
    const auto keys = [&] {
        auto list = manager->GetSoundGroupKeys();
        std::sort(list.begin(), list.end());
        return list;
    };
    // The groups load over several frames, so frames are run until four keys are there. Two bodies
    // with two groups each make 4; the stranger has no body row and adds none. The keys are sorted
    // because their loading order does not matter here.
    EXPECT_TRUE(Player::RunUntil([&] { return keys().size() >= 4; }, 60));
    EXPECT_EQ(keys(), (std::vector<std::string>{"hound_battle", "hound_field", "keeper_battle", "keeper_field"}));
}

// The field's outcome chooses the clear script by the battle's time after the battle has ended.
TEST_F(BattleFlowTest, StopTakesThePhaseTimerOffTheManagerAndKeepsItsTimeForTheClearScript) {
    // One limit goes with one script. A battle of 3 s is past the limit of 2, so "Slow" is chosen
    // and the default "Quick" is not.
    battle->ClearTimeLimits = {2};
    battle->TimedClearScripts = {"Slow"};
    battle->DefaultClearScript = "Quick";
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    // Copied before EndBattle, so the search on the manager still has the right timer whatever the
    // flow holds afterwards.
    const std::shared_ptr<ITimer> timer = Flow().PhaseTimer;
    ASSERT_TRUE(timer);
    Frame(3 * 60);
    battle->EndBattle();
    const auto& timers = GlobalGameState::Timers()->Timers();
    EXPECT_TRUE(std::none_of(timers.begin(), timers.end(), [&](const auto& t) { return t == timer; }));
    EXPECT_EQ(Flow().EntryCounter, 0);
    EXPECT_NEAR(battle->GetTimerValue(), 3.0f, 0.05f);
    EXPECT_EQ(FieldOutcomeController::ChooseClearScript(*battle), "Slow") << "3 s is over the limit of 2";
    // One more second of frames: a timer still running would now read about 4 and not 3.
    Frame(60);
    EXPECT_NEAR(battle->GetTimerValue(), 3.0f, 0.05f) << "stopped with the battle";
}

TEST_F(BattleFlowTest, ALaterEntrysSetUpStillSendsThePostureCommandOnce) {
    SetPlayerState(9);
    battle->Begin(6);
    Frame(2);
    ASSERT_TRUE(In<BattlePhaseState>());
    // FramesIn stops on the very frame the phase is left, so the second entry's set-up has been
    // entered and its posture command can still be watched.
    FramesIn<BattlePhaseState>(31 * 60);
    ASSERT_EQ(Flow().EntryCounter, 1);
    ASSERT_TRUE(In<BattleSetupState>());
    // State 0 would hold the first entry's set-up. Here it shows that a later one does not wait
    // for the posture, even though it asks for it once.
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
    // The flags that are on must meet a hit of the same kind: the first flag with a second hit
    // does nothing, the second flag with a second hit defeats. The fourth case matches its flag
    // but names a stranger the battle does not list, so the listed unit keeps its life.
    for (const Case& k : {Case{false, false, true, false, true, false}, Case{true, false, false, true, true, false},
                          Case{false, true, false, true, true, true}, Case{true, false, true, false, false, false},
                          Case{true, false, true, false, true, true}}) {
        // Life and IgnoreDamage are put back for each case, because a defeat leaves 0 life and
        // clears the flag. IgnoreDamage starts out set to show that a defeat goes through it.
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

// One attack of 5 is applied twice: life stays at 100 while the flag is set and falls to 95 once
// it is cleared. The first call does not use the attack up.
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
        // The window is closed and a frame run between the two battles, or the second check could
        // find the window left by the first.
        hud->windowLoader->CloseFlowWindow();
        Frame();
    }
    // The HUD slot is global and would otherwise still point at this test's HUD in later tests.
    GlobalGameState::SetHud({});
}

// Character ids run past 32 bits; the saved body lists hold the body number.
TEST_F(BattleFlowTest, ADownedUnitWithAStoredStatusJoinsThePartyUnderItsBodyNumber) {
    constexpr int64_t WolfId = 20000000001;
    constexpr int64_t StrayId = 20000000002;
    Npc wolf("Wolf", Vector3(3, 0, 0), WolfId);
    Npc stray("Stray", Vector3(4, 0, 0), StrayId);
    // The body number is kept apart from the character id and fits the int32_t lists checked
    // below, which the id would not.
    wolf.unit->Calculator->SetBodyId(1234);
    stray.unit->Calculator->SetBodyId(1235);
    // The body table holds the wolf alone, whose row gives a bonus of 7 (its fifth integer field)
    // to the soul's experience.
    const auto host = mdtest::BundledHost();
    ASSERT_TRUE(host);
    masterdata::BodyDataT row;
    row.Id = WolfId;
    row.PartKey5 = 7;
    auto& bodies = dynamic_cast<ITableRepository&>(*host->Registry()->GetRepository<BodyData>());
    // The bundled rows are cleared first, so the stray has no row at all and cannot add to the
    // experience.
    bodies.Clear();
    bodies.Register(MasterDataLoader::FromBytes(mdtest::ListBytes<BodyData>({row})));
    const auto soul = GameObject::Create("Soul")->AddComponent<StatusSetup2>();
    Frame();  // the soul sets itself up
    GlobalGameState::SetStatusSetup(soul);
    ASSERT_TRUE(soul->Experience);
    const int32_t experience = soul->Experience->GetValue();
    auto status = std::make_shared<CharacterStatus>();
    // Set to true beforehand so that the check further down sees the join clear it. The status is
    // registered for the wolf alone; the stray has none and is left out of the party and of both
    // saved lists.
    status->CycleFlag = true;
    CharacterStatusRegistry::Instance()->RegisterStatus(WolfId, status);
    battle->GetUnitRegistry().Downed = {wolf.character, stray.character};
    auto join = BattleEndState::JoinDownedUnitsAsync(*battle);
    // The join is asynchronous and needs frames to finish, so its results are read only after it
    // reports completion.
    ASSERT_TRUE(Player::RunUntil([&] { return join.IsCompleted(); }, 10));
    EXPECT_TRUE(status->KeepsPosition);
    EXPECT_FALSE(status->CycleFlag);
    EXPECT_TRUE(battle->GetPartyGroup().InParty(wolf.character));
    EXPECT_EQ(GameState::BodyIdListA, (std::vector<int32_t>{1234}));
    EXPECT_EQ(GameState::BodyIdListB, (std::vector<int32_t>{1234}));
    EXPECT_FALSE(battle->GetPartyGroup().InParty(stray.character)) << "no stored status";
    EXPECT_EQ(soul->Experience->GetValue(), experience + 7) << "the wolf's bonus, none for the stray";
    GlobalGameState::SetStatusSetup({});
}

// Code below the flow sees the hub's override flags through the queries; with nothing registered
// nothing is overridden, whatever the flags hold.
TEST(BattleOverrideQueriesTest, AnswerForTheHubsFlagsAndNothingWhenUnregistered) {
    const auto overrides = std::make_shared<BattleOverrideFlags>();
    GlobalGameState::SetBattleOverrides(overrides);
    EXPECT_FALSE(BattleOverrideQueries::HidesHealthDisplay());
    // The first flag alone is enough for both answers: it hides the health display and counts as
    // an enabled defeat.
    overrides->Set(true, false, false, false);
    EXPECT_TRUE(BattleOverrideQueries::HidesHealthDisplay());
    EXPECT_TRUE(BattleOverrideQueries::AnyDefeatEnabled());

    // SetHooks returns the hooks it replaces, and these are put back below. The first flag is
    // still on while they are gone, so a false answer comes from the missing hooks and not from
    // the flags.
    const BattleOverrideQueries::Hooks registered = BattleOverrideQueries::SetHooks({});
    const bool hidesUnregistered = BattleOverrideQueries::HidesHealthDisplay();
    const bool defeatUnregistered = BattleOverrideQueries::AnyDefeatEnabled();
    // Passes a matching hit with an empty unit; with no hook registered the call has nothing to
    // reach and must simply return.
    BattleOverrideQueries::ApplyDefeat(true, false, {});
    BattleOverrideQueries::SetHooks(registered);
    GlobalGameState::SetBattleOverrides(nullptr);

    EXPECT_FALSE(hidesUnregistered);
    EXPECT_FALSE(defeatUnregistered);
    // The hooks are back by now but the slot is empty, so this covers the other way to get
    // "nothing overridden".
    EXPECT_FALSE(BattleOverrideQueries::HidesHealthDisplay()) << "no flags in the slot";
}

}  // namespace battle_flow_test
