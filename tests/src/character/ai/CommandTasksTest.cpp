/*
 * Drives the command-sending AI tasks by hand and checks which commands come out and when a task
 * reports Running, Success or Failure. The tests take the engine's place: they call OnStart,
 * OnUpdate and sometimes OnEnd, and set the character's stateId themselves where a task waits for
 * a state. Output is read in two places, the command list on the fixture's character and the
 * stream of the command source that DriveBySwitch returns. Hits, battles and sounds are checked
 * through the log, the battle object and the sound manager's recording.
 */
#include "AiFixture.h"

#include "character/player/PlayerController.h"
#include "character/ai/CommandTasks.h"
#include "addressables/Addressables.h"
#include "foundation/state/GameState.h"
#include "gameplay/ActorView.h"
#include "masterdata/tables/BodyData.h"
#include "presentation/assets/AssetKeys.h"
#include "masterdata/tables/BodyTag.h"
#include "src/masterdata/tables10/Fixture.h"

#include "sound/SoundManager.h"

namespace aitest {
namespace {

using AiCommands = AiTest;
using bt::TaskStatus;
using List = std::vector<int32_t>;

// Records what a character's AI command source publishes, as it is published.
struct Published {
    // Filled from inside the subscription, so the order of entries is the order of publication.
    List commands;
    rx::Disposable subscription;
    explicit Published(BehaviourTreeSwitch& source) {
        // The lambda keeps this object's address, so a Published has to stay where it was built
        // for as long as it is subscribed.
        subscription = source.Commands.Subscribe([this](CharacterEvent e) { commands.push_back(ToInt(e)); });
    }
    // Ends the subscription before the list goes away; otherwise a command published later would
    // be written into a dead vector.
    ~Published() { subscription.Dispose(); }
};

// Counts the hits a log hands on.
struct HitCounter : IHitListener {
    // Counts calls only; the attack itself is ignored, so two hits with equal values still count
    // as two.
    int hits = 0;
    void OnHitReceived(const std::shared_ptr<AttackSpec>&) override { ++hits; }
};

TEST_F(AiCommands, CommandAndWaitTimesOutAfterTenSecondsWithoutItsState) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto task = MakeTask<Command27AndWaitTask>(npc);
    task->OnStart();
    EXPECT_EQ(npc.character->commands, (List{27}));
    TaskStatus status = TaskStatus::Running;
    int frames = 0;
    // The limit of 700 lies well above the expected 600 frames, so a task that never times out
    // ends the loop and fails the checks instead of hanging.
    while (status == TaskStatus::Running && frames < 700) {
        // The frame comes before the update, so the task sees time that has moved on by one frame
        // at each call.
        Frame();
        ++frames;
        status = task->OnUpdate();
    }
    EXPECT_EQ(status, TaskStatus::Failure);
    // 600 frames for ten seconds means 60 frames a second; the tolerance of 2 absorbs rounding at
    // the start and the end.
    EXPECT_NEAR(frames, 600, 2) << "ten seconds of frames";
    EXPECT_GT(npc.character->commands.size(), 500u) << "the command is repeated until the state comes";
}

TEST_F(AiCommands, CommandAndWaitSucceedsThroughState9AndResetsTheGauge) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto task = MakeTask<Command28AndWaitTask>(npc);
    task->gaugeReset = true;
    task->OnStart();
    Frame();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    // The state with the command's own number marks the entry: the task notes it and empties the
    // stamina, because gaugeReset is on, but goes on running.
    npc.character->stateId = 28;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    EXPECT_TRUE(task->entered);
    EXPECT_FLOAT_EQ(npc.unit->Stamina->CurrentValue(), 0.0f);
    npc.character->stateId = 3;
    // 700 frames are more than the 600 that would time out a task still waiting for its entry.
    // State 3 is neither the entry state nor the finishing one, so nothing but the clock could end
    // the task here.
    for (int i = 0; i < 700; ++i) Frame();
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "the time-out ended with the entry";
    npc.character->stateId = 9;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
}

TEST_F(AiCommands, SendEventAndWaitRunsUntilTheStateWasSeenAndLeft) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto source = npc.DriveBySwitch();
    Published published(*source);
    auto task = MakeTask<SendEventAndWaitTask>(npc);
    task->event = 40;
    // The character starts in the very state that later ends the task, so a check for state 0
    // alone would succeed at once. The order 0, 40, 0 shows that 40 must have been seen first.
    npc.character->stateId = 0;
    task->OnStart();
    EXPECT_EQ(published.commands, (List{40}));
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running) << "state 0 before the event's state counts for nothing";
    npc.character->stateId = 40;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Running);
    npc.character->stateId = 0;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
}

TEST_F(AiCommands, GuardCountersAFrontalHitAndRedirectsEveryOtherIntoTheLog) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    // Yaw 90 turns the character to face +X, which puts the attacker at x 2 in front of it and the
    // one at x -2 behind it.
    npc.object->transform()->set_eulerAngles(Vector3(0, 90, 0));
    auto source = npc.DriveBySwitch();
    Published published(*source);
    Npc front("Front", Vector3(2, 0, 0), 2, false);
    Npc behind("Behind", Vector3(-2, 0, 0), 3, false);
    HitCounter counter;
    npc.log->AddListener(&counter);

    auto guard = MakeTask<GuardTask>(npc);
    guard->OnStart();
    EXPECT_TRUE(npc.character->GuardFlag());
    EXPECT_EQ(guard->OnUpdate(), TaskStatus::Running);
    // The attack is placed between two updates: the guard ran on without one and now has to react
    // to it on its next update.
    npc.character->LastAttack = AttackSpec::FromValues(5, 0, 0, 0, 0, front.character);
    EXPECT_EQ(guard->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(front.character->commands, (List{46})) << "a frontal attacker is countered";
    // Two characters get commands from one counter: the attacker 46 directly, the guarding
    // character 65 through its command source. The hit log hears nothing of it.
    EXPECT_EQ(published.commands, (List{65}));
    EXPECT_FALSE(npc.character->GuardFlag());
    EXPECT_EQ(counter.hits, 0);

    // The second round catches a redirect that works only once, for example because the log takes
    // the repeated attacker for one it already knows. The counter must read 1, then 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The guard flag was dropped when the last guard ended, so each round needs a new start.
        guard->OnStart();
        npc.character->LastAttack = AttackSpec::FromValues(5, 0, 0, 0, 0, behind.character);
        EXPECT_EQ(guard->OnUpdate(), TaskStatus::Success);
        EXPECT_EQ(counter.hits, round) << "every redirect reaches the log";
        EXPECT_FALSE(npc.character->GuardFlag());
    }
    // The log was given the address of a local variable, so it has to let go of it before the
    // counter goes out of scope.
    npc.log->RemoveListener(&counter);
}

TEST_F(AiCommands, OverrideActionLeavesTheHitLogWhenItEnds) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto source = npc.DriveBySwitch();
    Published published(*source);
    Npc hero("Hero", Vector3(1, 0, 0), 2, false);
    auto task = MakeTask<OverrideActionTask>(npc);
    task->OnStart();
    EXPECT_EQ(published.commands, (List{5}));
    // The task reacts inside this call, as a listener of the log: the interruption and the command
    // 0 are there before any update runs.
    npc.log->RecordHit(AttackSpec::FromValues(5, 0, 0, 0, 0, hero.character), hero.object);
    EXPECT_TRUE(task->interrupted);
    EXPECT_EQ(published.commands, (List{5, 0}));
    // Being hit is only half of the condition; the update fails once the character is also back in
    // state 0.
    npc.character->stateId = 0;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "hit and back in state 0";
    task->OnEnd();
    EXPECT_EQ(published.commands, (List{5, 0, 0}));
    const auto& listeners = npc.log->Listeners();
    // Looks for the task's own address, since the log may have other listeners that are meant to
    // stay.
    EXPECT_EQ(std::find(listeners.begin(), listeners.end(), task.get()), listeners.end());
    // Drops what the log holds on the hero, so the next hit is not judged against the first one.
    npc.log->Clear(hero.object);
    npc.log->RecordHit(AttackSpec::FromValues(5, 0, 0, 0, 0, hero.character), hero.object);
    EXPECT_EQ(published.commands.size(), 3u) << "a later hit publishes nothing";
}

TEST_F(AiCommands, RepeatCommand68SendsOnOneUpdateAndResetsOnTheNext) {
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    auto task = MakeTask<RepeatCommand68Task>(npc);
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
    EXPECT_TRUE(npc.character->commands.empty()) << "mode off";
    npc.character->SetFlag26(true);
    // Four updates give two commands, as sending and resetting take turns. The task returns
    // Success both times, so its status does not show which of the two it did.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(npc.character->commands, (List{68, 68}));
}

TEST_F(AiCommands, JoinBattleBeginsABattleAgainstThePlayerUnderTheFlag) {
    auto tag = [](int32_t id, std::string name) {
        masterdata::BodyTagT t;
        t.Id = id, t.Name = std::move(name);
        return t;
    };
    // The two bodies get tags with different names, 3 for the enemy and 4 for the hero, so that
    // they count as different groups. The host is kept in a local so that it lasts for the whole
    // test.
    auto tags = t10::Host({t10::Table<BodyTag>(mdtest::DataFolder(), {tag(3, "wolf_grey"), tag(4, "hero_blue")})});
    Npc npc("Enemy", Vector3(0, 0, 0), 1);
    npc.unit->Calculator->SetBodyTagId(3);
    Npc hero("Hero", Vector3(1, 0, 0), 2, false);
    hero.unit->Calculator->SetBodyTagId(4);
    auto player = GameObject::Create(PlayerController::ObjectName)->AddComponent<PlayerController>();
    player->ControlledCharacter = hero.character;
    // The task looks the player up by this registry name; the component alone would not be found.
    Registry().RegisterObject(player, AiTaskUtil::kPlayerObjectName);
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    auto battle = MakeBattle();
    auto task = MakeTask<JoinBattleTask>(npc);
    task->battleMode = 1;
    task->battleParameter = 103;
    // The conditions are met one at a time, flag first and then the player's state, so each
    // Failure has a single cause left to explain it.
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "without the flag";
    GameState::Flags.SetTotal(JoinBattleTask::kBattleFlag, 1);
    hero.character->stateId = 60;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Failure) << "the player is switching";
    hero.character->stateId = 0;
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(battle->EncounterValue, 0) << "consumed by the table load of the Begin";
    EXPECT_EQ(battle->GetPhaseTable().PhaseRowIds(), (std::vector<int32_t>{103, 102}));
    // Only the enemy is entered as a unit by the task; the hero is the opponent and does not
    // appear in the list.
    EXPECT_EQ(battle->GetUnits(), (std::vector<Ref<CharacterBase>>{npc.character}));
    EXPECT_EQ(battle->SpawnCount, 1);
    // Nothing runs the battle flow here, so the test marks the battle as running itself. The same
    // task then takes its other branch and sends a command.
    battle->Busy.SetValue(true);  // the flow's set-up
    EXPECT_EQ(task->OnUpdate(), TaskStatus::Success) << "a running battle: told to stand (9)";
    EXPECT_EQ(npc.character->commands, (List{9}));
}

TEST_F(AiCommands, TheBodyVoicePlaysTheVoiceCallOfTheBodysSetAtTheCharacter) {
    masterdata::BodyDataT body;
    body.Id = 41;
    body.SoundSetName = "wolf";
    auto host = t10::Host({t10::Table<BodyData>(mdtest::DataFolder(), {body})});
    ASSERT_TRUE(host);
    GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
    // The recording is static and outlives a test, so it is emptied before anything is counted.
    sound::SoundManager::ClearRecorded();
    // The 41 matches the id of the row above, which leads the task to the sound set named wolf.
    Npc npc("Wolf", Vector3(0, 0, 0), 41);
    auto task = MakeTask<PlayBodyVoiceTask>(npc);
    task->OnStart();
    EXPECT_TRUE(sound::SoundManager::Recorded().empty()) << "no view, no voice";

    auto view = npc.object->AddComponent<ActorView>();
    auto call = ScriptableObject::CreateInstance<sound::SoundEvent>();
    // The sound is found by its name, put together from the body's set name and the task's two
    // fixed parts, so the test builds the name with the same helper.
    call->set_name(AssetKeys::Join3WithSuffix("wolf", PlayBodyVoiceTask::kVoicePartA, PlayBodyVoiceTask::kVoicePartB));
    view->Sound.Cache = {call};
    task->OnStart();
    ASSERT_EQ(sound::SoundManager::Recorded().size(), 1u);
    EXPECT_EQ(sound::SoundManager::Recorded().front().eventName, call->GetName());
    EXPECT_EQ(sound::SoundManager::Recorded().front().ownerId, npc.object->transform()->GetInstanceID());
    EXPECT_TRUE(sound::SoundManager::Recorded().front().parameters.empty()) << "the sound's own volume";
}

}  // namespace
}  // namespace aitest
