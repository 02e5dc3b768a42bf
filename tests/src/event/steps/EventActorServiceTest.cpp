// The event actor service on a small scene of characters whose states the tests set, on the
// virtual clock.
#include "event/steps/EventActorService.h"
#include "src/masterdata/tables10/Fixture.h"

#include "character/animation/CharacterAnimation.h"
#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/PrefabRegistry.h"
#include "foundation/character/SharedNamedPrefabTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ActorRoot.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/NamedSpawner.h"
#include "field/objects/SceneObjectDirectory.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/stats/CharacterStats.h"
#include "character/status/EffectKindSet.h"
#include "masterdata/tables/BodyData.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/TablePrefabSpawner.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "states/kindd/KindDCharacter.h"
#include "support/CharacterStubs.h"
#include "support/TestPaths.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace event_actor_service_test {

using engine::Player;
using engine::Vector2;
using engine::Vector3;

// A character whose state the test sets; ReceiveCommand records and runs the test's reaction.
class Actor final : public testsupport::RecordingCharacter {
public:
    // Runs inside ReceiveCommand, after the command is recorded, so a state it sets is already in
    // place when the service gets control back. Empty means no reaction.
    std::function<void(Actor&, int32_t)> react;
    // Counts forced updates; the instant entrance is expected to ask for exactly one.
    int updates = 0;
    // An empty optional means no override, which keeps "cleared" apart from a highlight of 0.
    std::optional<int32_t> highlight;

    void ReceiveCommand(int32_t command) override {
        commands.push_back(command);
        if (react) react(*this, command);
    }
    void UpdateNow() override { ++updates; }
    void SetHighlightOverride(int32_t mode) override { highlight = mode; }
    void ClearHighlightOverride() override { highlight.reset(); }
};

// Counts warnings that contain the text; errors are left out, unlike in Complaints().
size_t Warnings(const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
        if (entry.type == engine::LogType::Warning && entry.message.find(text) != std::string::npos) ++count;
    return count;
}

// Compares with the one shared instance, so a different step that merely finishes at once does not
// pass as empty.
bool IsEmpty(const std::shared_ptr<IEventStep>& step) { return step == EmptyEventStep::Instance(); }

// Warnings and errors of the service.
size_t Complaints() {
    // Filters by the service's type name, so messages from the engine or other components do not
    // disturb the counts.
    size_t count = 0;
    for (const auto& entry : engine::Debug::Captured())
        if ((entry.type == engine::LogType::Warning || entry.type == engine::LogType::Error) &&
            entry.message.find(EventActorService::TypeName) != std::string::npos)
            ++count;
    return count;
}

// A registry with actors and, when asked, the player; the service attached to it.
struct ActorScene {
    // The service is held by value and used without a game object. Actors go into the registry
    // first and Attach() follows, because attaching fills the table of tracked actors from what is
    // registered.
    engine::Ref<SceneObjectDirectory> directory =
        engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    std::shared_ptr<SceneNamedObjectRegistry> registry = std::make_shared<SceneNamedObjectRegistry>();
    EventActorService service;

    ActorScene() {
        // Replaces the directory's registry with the one held here, so tests can register into it
        // directly.
        directory->Registry = registry;
        service.Initialize();
    }

    engine::Ref<Actor> AddActor(const std::string& name, Vector3 position = Vector3(0.0f, 0.0f, 0.0f)) {
        const auto object = engine::GameObject::Create(name);
        object->transform()->set_position(position);
        const engine::Ref<Actor> actor = object->AddComponent<Actor>();
        object->AddComponent<CharacterCommandSource>();
        // State 0 is the neutral start of the tests; those that need a busy or reacting character
        // overwrite it.
        actor->stateId = 0;
        registry->RegisterCharacter(engine::Ref<CharacterBase>(actor), name);
        return actor;
    }
    // The player goes in as a plain object under its fixed name, not as a character, so the tables
    // of characters do not list it.
    engine::Ref<PlayerController> AddPlayer() {
        const engine::Ref<PlayerController> player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
        player->gameObject()->AddComponent<CharacterCommandSource>();
        registry->RegisterObject(engine::Ref<engine::Object>(player), PlayerController::ObjectName);
        return player;
    }
    void Attach() { service.AttachRegistry(directory); }
};

class EventActorServiceTest : public ::testing::Test {
protected:
    // The captured log is shared by all tests of the process, and the counts here are exact.
    void SetUp() override { engine::Debug::ClearCaptured(); }
};

// Three ways to get the empty step: an unknown name and an inactive actor are each warned about
// with their own text, while the side turn of an unknown name stays silent.
TEST_F(EventActorServiceTest, MissingAndInactiveActorsAreWarnedAndGiveTheEmptyStep) {
    ActorScene scene;
    scene.AddActor("100")->gameObject()->SetActive(false);
    scene.Attach();

    EXPECT_TRUE(IsEmpty(scene.service.MoveActor("Nobody", Vector3(1.0f, 0.0f, 0.0f), 1.0f, false, false)));
    EXPECT_EQ(Warnings(std::string("EventActorService") + EventActorService::NotFoundText + "Nobody"), 1u);
    EXPECT_TRUE(IsEmpty(scene.service.SitActor("100")));
    EXPECT_EQ(Warnings(std::string(EventActorService::InactiveText) + "100"), 1u);
    // The side turn looks silently.
    EXPECT_TRUE(IsEmpty(scene.service.TurnActorSide("Nobody", true)));
    // One from the move and one from the sit; a third would come from the side turn.
    EXPECT_EQ(Complaints(), 2u);
}

TEST_F(EventActorServiceTest, MarksChangeOnlyRecordsOfCharacterIds) {
    ActorScene scene;
    scene.Attach();
    auto record = std::make_shared<CharacterStatus>();
    CharacterStatusRegistry::Instance()->RegisterStatus(100, record);

    // No number, a number without a status record, and no name at all: none of them may touch the
    // record of 100 or log anything.
    for (const char* name : {"abc", "999", ""}) {
        scene.service.MarkActor(name);
        scene.service.MarkActorToday(name);
    }
    EXPECT_FALSE(record->ScriptFlag);
    EXPECT_EQ(Complaints(), 0u);

    scene.service.MarkActor("100");
    scene.service.MarkActorToday("100");
    std::shared_ptr<CharacterStatus> stored;
    // Read back through the registry, so the check follows the record that is stored now,
    // whichever object that is.
    ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(100, stored));
    EXPECT_TRUE(stored->ScriptFlag);
    EXPECT_TRUE(stored->KeepsPosition);
    // Takes back the mark of the day alone: KeepsPosition falls while ScriptFlag stays.
    scene.service.UnmarkActorToday("100");
    ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(100, stored));
    EXPECT_TRUE(stored->ScriptFlag);
    EXPECT_FALSE(stored->KeepsPosition);
}

// Asking for 0 means "is any character controlled", so it turns true with the guard. Asking for 5
// needs a real number, which the guard lacks without a CharacterComponent.
TEST_F(EventActorServiceTest, NumberZeroAsksOnlyForAControlledCharacter) {
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> guard = scene.AddActor("Guard");
    scene.Attach();

    EXPECT_FALSE(scene.service.ControlledNumberIs(0));
    EXPECT_FALSE(scene.service.ControlledNumberIs(5));
    EXPECT_FALSE(scene.service.HasControlledCharacter());
    player->ControlledCharacter = guard;
    EXPECT_TRUE(scene.service.ControlledNumberIs(0));
    EXPECT_TRUE(scene.service.HasControlledCharacter());
    // A character without a character component has no number.
    EXPECT_FALSE(scene.service.ControlledNumberIs(5));
}

// The queries on the controlled character read its character component: the id of its
// calculator, the body row's kind, its passive kinds.
TEST_F(EventActorServiceTest, TheControlledCharactersIdKindAndPassiveKindsAnswerTheQueries) {
    // The body table gets a single row. The hound's id matches it, the stranger's id ends in 2 and
    // finds no row.
    masterdata::BodyDataT row;
    row.Id = 20000000001, row.Name = "Hound", row.Kind = 7;
    const auto host = t10::Host({t10::Table<BodyData>(mdtest::DataFolder(), {row})});
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> hound = scene.AddActor("Hound");
    const engine::Ref<Actor> stranger = scene.AddActor("Stranger");
    scene.Attach();
    for (const auto& actor : {hound, stranger}) actor->gameObject()->AddComponent<CharacterComponent>();
    const auto profile = hound->GetComponent<CharacterComponent>();
    profile->Calculator->SetCharacterId(20000000001);
    profile->PassiveSet = std::make_shared<EffectKindSet>();
    // Three slots, each with kind 0, so the set holds kind 0 but not kind 4.
    profile->PassiveSet->Init(engine::Ref<CharacterBase>(hound), {0, 0, 0});
    stranger->GetComponent<CharacterComponent>()->Calculator->SetCharacterId(20000000002);

    // Without a controlled character even the zero queries are false; zero must not match by being
    // a default.
    EXPECT_FALSE(scene.service.ControlledIdIs(0)) << "no controlled character";
    EXPECT_FALSE(scene.service.ControlledEntityKindIs(0));
    EXPECT_FALSE(scene.service.ControlledHasEffectKind(0));
    player->ControlledCharacter = hound;
    EXPECT_TRUE(scene.service.ControlledIdIs(20000000001));
    // The id minus 2^32 is 15705032705, which has the same low 32 bits. A comparison cut down to
    // 32 bits would accept it.
    EXPECT_FALSE(scene.service.ControlledIdIs(20000000001 - (int64_t{1} << 32))) << "all 64 bits compared";
    EXPECT_TRUE(scene.service.ControlledEntityKindIs(7));
    EXPECT_FALSE(scene.service.ControlledEntityKindIs(6));
    EXPECT_TRUE(scene.service.ControlledHasEffectKind(0)) << "an empty slot holds kind 0";
    EXPECT_FALSE(scene.service.ControlledHasEffectKind(4));
    player->ControlledCharacter = stranger;
    // Asks for 0 on purpose: a missing row must answer false and not pass for a row of kind 0.
    EXPECT_FALSE(scene.service.ControlledEntityKindIs(0)) << "no body row";
    EXPECT_FALSE(scene.service.ControlledHasEffectKind(0)) << "no passive set";
}

TEST_F(EventActorServiceTest, RestoringTheActiveBodysHpFillsItsRangeAndNeedsABody) {
    ActorScene scene;
    scene.Attach();
    const auto body = engine::GameObject::Create("Body");
    const auto profile = body->AddComponent<CharacterComponent>();
    // A current value of 25 in a range from 0 to 80. The first call finds no active body and
    // leaves 25; the second fills it to 80.
    profile->Status = std::make_shared<LifeStat>(0, 80, 25);
    scene.service.RestoreActiveBodyHp();
    EXPECT_EQ(profile->Status->CurrentValue(), 25) << "no active body";
    // The registry keeps the body and its component in separate places, and the test sets both.
    CharacterStatusRegistry::Instance()->ActiveBody = body;
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = profile;
    scene.service.RestoreActiveBodyHp();
    EXPECT_EQ(profile->Status->CurrentValue(), 80);
}

TEST_F(EventActorServiceTest, AttachingTheSameHolderKeepsTheTableAndNullFindsNothing) {
    ActorScene scene;
    scene.AddActor("100");
    scene.AddActor("200")->gameObject()->SetActive(false);
    scene.Attach();
    ASSERT_TRUE(scene.service.TrackedActors);
    // The table maps a name to whether its actor was active when the holder was attached.
    EXPECT_EQ(*scene.service.TrackedActors, (std::unordered_map<std::string, bool>{{"100", true}, {"200", false}}));

    scene.service.ShowActor("200", 0.0f);
    // Showing updates the entry of 200 to true but creates none for 300. Attaching the same holder
    // again must keep the table in that state.
    scene.service.ShowActor("300", 0.0f);  // not tracked: not added
    scene.Attach();
    EXPECT_EQ(*scene.service.TrackedActors, (std::unordered_map<std::string, bool>{{"100", true}, {"200", true}}));

    // An empty holder drops the link to the registry but not the table, so its two entries remain
    // while lookups by name find nothing.
    scene.service.AttachRegistry({});
    EXPECT_FALSE(scene.service.RegistryHolder);
    EXPECT_EQ(scene.service.TrackedActors->size(), 2u);
    EXPECT_FALSE(scene.service.FindActor("100"));
    EXPECT_TRUE(IsEmpty(scene.service.StopActor("100", false)));
}

// No actor 300 exists in the scene, so there is nothing to fade and the step is empty. The
// bookkeeping still happens: the status gets its CycleFlag and the remembered entry is removed.
TEST_F(EventActorServiceTest, HidingAnUnregisteredIdStillWritesItsRecords) {
    ActorScene scene;
    scene.Attach();
    auto record = std::make_shared<CharacterStatus>();
    CharacterStatusRegistry::Instance()->RegisterStatus(300, record);
    PersistentEventCharacterT left;
    left.CharaId = 300;
    PersistentEventCharacterRegistry::Add(left);

    EXPECT_TRUE(IsEmpty(scene.service.HideActor("300", true, 0.0f)));
    std::shared_ptr<CharacterStatus> stored;
    ASSERT_TRUE(CharacterStatusRegistry::Instance()->TryGetStatus(300, stored));
    EXPECT_TRUE(stored->CycleFlag);
    EXPECT_TRUE(PersistentEventCharacterRegistry::Entries.empty());

    // A name that is no id is an error and changes nothing.
    EXPECT_TRUE(IsEmpty(scene.service.HideActor("Guard", true, 0.0f)));
    // The one complaint belongs to "Guard"; hiding the unregistered 300 was silent.
    EXPECT_EQ(Complaints(), 1u);
}

TEST_F(EventActorServiceTest, AReusedActorIsShownPlacedAndTurned) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100", Vector3(5.0f, 0.0f, 0.0f));
    actor->gameObject()->SetActive(false);
    // Facing the opposite way from the yaw of 270 asked for below, so the turn cannot already be
    // done at the first tick.
    actor->transform()->set_eulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    scene.Attach();

    // Yaw 270 faces -X: the step waits until the nudges have turned the actor.
    const auto step = scene.service.SpawnActor(1, Vector3(2.0f, 0.0f, 3.0f), false, "100", 270, {}, false);
    EXPECT_TRUE(actor->gameObject()->activeSelf());
    // Activation and placement happen inside the call; the turn is the part that takes ticks.
    EXPECT_EQ(actor->transform()->position(), Vector3(2.0f, 0.0f, 3.0f));
    step->Tick();
    EXPECT_FALSE(step->IsFinished());
    // Yaw 270 points along (sin 270, cos 270) = (-1, 0), so the nudge is its full length toward
    // negative X.
    EXPECT_EQ(actor->moves.back(), Vector2(-EventActorService::NudgeLength, 0.0f));
    // The recording character does not turn by itself when nudged, so the test supplies the result
    // the step is waiting for.
    actor->transform()->set_eulerAngles(Vector3(0.0f, 270.0f, 0.0f));
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(actor->commands.empty());
}

// Same starting pose as the waiting case, but with the last argument true: the call itself sends
// command 9 and forces one update, and the turn jumps to its end instead of being nudged there.
TEST_F(EventActorServiceTest, AnInstantEntranceCompletesItsChildrenThenEndsOnTheSecondUpdate) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    actor->transform()->set_eulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    scene.Attach();

    const auto step = scene.service.SpawnActor(1, Vector3(0.0f, 0.0f, 0.0f), false, "100", 270, {}, true);
    EXPECT_EQ(actor->commands, std::vector<int32_t>{9});
    EXPECT_EQ(actor->updates, 1);
    step->Tick();
    // The first update completes the child steps, the second ends the entrance. Code waiting for
    // it must therefore allow two ticks.
    EXPECT_FALSE(step->IsFinished());
    // The turn was completed: yaw 270 at once.
    EXPECT_NEAR(actor->transform()->eulerAngles().y, 270.0f, 0.01f);
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
}

// No actor is called "New" and no row 123456 is set up. The spawn gives up silently and leaves no
// remembered entry.
TEST_F(EventActorServiceTest, ASpawnWithoutItsBodyRowDoesNothing) {
    ActorScene scene;
    scene.Attach();
    EXPECT_TRUE(IsEmpty(scene.service.SpawnActor(123456, Vector3(0.0f, 0.0f, 0.0f), false, "New", 0, {}, false)));
    EXPECT_TRUE(PersistentEventCharacterRegistry::Entries.empty());
    EXPECT_EQ(Complaints(), 0u);
}

// A started scene whose prefab registry holds the entrance (a named spawner over an actor root)
// and its parent, a character table with the body's model, the battle tables and one body row.
struct SpawnScene {
    // The registry here is the directory's own, unlike in ActorScene, because the spawn goes
    // through the spawner inside it.
    engine::Ref<PrefabRegistry> prefabs = engine::GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
    engine::Ref<SharedNamedPrefabTable> characters =
        engine::GameObject::Create("Characters")->AddComponent<SharedNamedPrefabTable>();
    engine::Ref<SceneObjectDirectory> directory;
    engine::Ref<MasterDataHost> host;
    EventActorService service;

    SpawnScene() {
        masterdata::BodyDataT body;
        // Row 7 names the model "Hound", the key under which the prefab is put into the character
        // table below. The two strings have to agree.
        body.Id = 7, body.Name = "Hound", body.Kind = 1, body.ModelName = "Hound";
        host = t10::Host({t10::Table<BodyData>(mdtest::DataFolder(), {body})});
        engine::GameObject::Create("Tables")->AddComponent<BattleTableLookup>();

        const auto entrance = engine::GameObject::Create("EntrancePrefab");
        const auto spawnParent = engine::GameObject::Create("SpawnParent");
        spawnParent->transform()->SetParent(entrance->transform().get(), false);
        const auto root = entrance->AddComponent<ActorRoot>();
        root->SpawnParent = spawnParent->transform();
        entrance->AddComponent<NamedSpawner>()->Root = root;
        // Entrance and parent are stored under the service's own constants, the keys it looks them
        // up by.
        prefabs->Entries[EventActorService::EntrancePrefabKey] = entrance;
        prefabs->Entries[EventActorService::EntranceParentName] = engine::GameObject::Create("EventActors");

        const auto hound = engine::GameObject::Create("HoundPrefab");
        hound->AddComponent<Actor>();
        // The script holder sits on a child, so finding it takes a search through the children and
        // not just the root.
        const auto talk = engine::GameObject::Create("Talk");
        talk->transform()->SetParent(hound->transform().get(), false);
        talk->AddComponent<EventScriptHolder>();
        characters->Prefabs["Hound"] = hound;

        GlobalGameState::SetPrefabs(prefabs);
        directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        // One frame lets the components made so far start, before the registry's spawner is used
        // and the service is attached.
        Player::Step(1);
        directory->Registry->SpawnerA->PrefabTable = characters;
        service.Initialize();
        service.AttachRegistry(directory);
    }
};

// A new actor comes out of the entrance with its script and is remembered; the step ends at its
// first update, at its second when instant.
void SpawnsANewActor(bool instant) {
    SpawnScene scene;
    // The list is static and outlives a test; the check for a single entry needs it empty at the
    // start.
    PersistentEventCharacterRegistry::Clear();
    // The map id is read from the global state and must turn up in the remembered entry.
    GlobalGameState::SetCurrentMapId(12);
    const auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    // No actor "Guest" is registered, so this takes the route through the entrance instead of
    // reusing one.
    const auto step = scene.service.SpawnActor(7, Vector3(1.0f, 0.0f, 2.0f), false, "Guest", 90, script, instant);
    const engine::Ref<CharacterBase> guest = scene.directory->Registry->TryGetCharacter("Guest");
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->transform()->position(), Vector3(1.0f, 0.0f, 2.0f));
    const auto holder = guest->GetComponentInChildren<EventScriptHolder>();
    ASSERT_TRUE(holder && holder->Scripts && holder->Scripts->size() == 1u);
    EXPECT_EQ(holder->Scripts->front().Script, script);
    ASSERT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u);
    const PersistentEventCharacterT& record = PersistentEventCharacterRegistry::Entries.front();
    EXPECT_EQ(record.MapId, 12);
    // The entry remembers the body id 7, not the name "Guest".
    EXPECT_EQ(record.CharaId, 7);
    EXPECT_EQ(record.PositionZ, 2.0f);
    EXPECT_EQ(record.YawDegrees, 90);
    step->Tick();
    // An ordinary spawn is finished after this tick. An instant one needs the next, the same two
    // updates as for a reused actor.
    EXPECT_EQ(step->IsFinished(), !instant);
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
}

TEST_F(EventActorServiceTest, ANewActorComesOutOfTheEntranceWithItsScriptAndIsRemembered) { SpawnsANewActor(false); }
TEST_F(EventActorServiceTest, AnInstantNewActorEndsItsEntranceOnTheSecondUpdate) { SpawnsANewActor(true); }

TEST_F(EventActorServiceTest, ASpawnWithoutBattleTablesIsWarnedAndSkipped) {
    SpawnScene scene;
    // The component goes with its object, and the global slot is emptied after it, so the service
    // finds no tables at all.
    engine::Object::DestroyImmediate(GlobalGameState::BattleTables()->gameObject().get());
    GlobalGameState::SetBattleTables({});
    EXPECT_TRUE(IsEmpty(scene.service.SpawnActor(7, Vector3(0.0f, 0.0f, 0.0f), false, "Guest", 0, {}, false)));
    EXPECT_EQ(Warnings(std::string(EventActorService::NoTablesText) + "Guest"), 1u);
    // The refusal comes before anything is registered, so no half-made guest stays behind.
    EXPECT_FALSE(scene.directory->Registry->TryGetCharacter("Guest"));
}

// One walk told as positions: the test puts the actor at each entry of path, polls the step and
// counts the polls until it ends.
struct WalkCase {
    const char* what;
    Vector3 destination;
    // Where the character stands at each poll; the step must end at the poll given.
    std::vector<Vector3> path;
    int endsAtPoll;
};

TEST_F(EventActorServiceTest, AWalkEndsOnArrivalDistanceOrTwoSecondsStuckAndPlacesTheWalker) {
    // In the first case the goal is 0.03 away, inside 0.0316, so the first poll ends it. In the
    // second, start and goal are 2 apart. The third position (2.5, 0, 0.5) lies about 2.55 from
    // the start, which ends the walk although the goal is still about 0.7 away.
    const std::vector<WalkCase> cases = {
        {"closer than 0.0316", Vector3(0.03f, 0.0f, 0.0f), {Vector3(0.0f, 0.0f, 0.0f)}, 1},
        {"walked the whole way", Vector3(2.0f, 0.0f, 0.0f),
         {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(2.5f, 0.0f, 0.5f)}, 3},
    };
    for (const WalkCase& walk : cases) {
        // Each case gets its own scene, so locks, flags and commands of the last walk do not carry
        // over.
        ActorScene scene;
        const engine::Ref<Actor> actor = scene.AddActor("100");
        scene.Attach();
        const auto step = scene.service.MoveActor("100", walk.destination, 2.0f, true, true);
        // Checked before the first tick: the lock is taken as the walk begins and must be released
        // at its end.
        EXPECT_TRUE(actor->IsTurnLocked()) << walk.what;
        int poll = 0;
        for (const Vector3& at : walk.path) {
            actor->transform()->set_position(at);
            step->Tick();
            ++poll;
            if (step->IsFinished()) break;
        }
        EXPECT_EQ(poll, walk.endsAtPoll) << walk.what;
        // Needed beside the poll count, since a path that runs out unfinished can give the same
        // number.
        EXPECT_TRUE(step->IsFinished()) << walk.what;
        // The walker is put exactly on the goal, not left where the last poll found it.
        EXPECT_EQ(actor->transform()->position(), walk.destination) << walk.what;
        EXPECT_FALSE(actor->IsTurnLocked()) << walk.what;
        EXPECT_FALSE(actor->RunFlag) << walk.what;
        // Command 0 is the last one sent, so the actor is brought to a stop.
        EXPECT_EQ(actor->commands.back(), 0) << walk.what;
        // No root-motion bridge: placed without it.
        EXPECT_EQ(Warnings(EventActorService::NoBridgeText), 1u) << walk.what;
        // Without this the second case would count the first one's warning as well.
        engine::Debug::ClearCaptured();
    }
}

TEST_F(EventActorServiceTest, AnOvershootStopsTheInputAndTwoSecondsStuckEndTheWalk) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    scene.Attach();
    const auto step = scene.service.MoveActor("100", Vector3(4.0f, 0.0f, 3.0f), 1.0f, false, false);
    step->Tick();
    // The goal (4, 0, 3) is 5 away, so the unit direction is 4/5 and 3/5.
    EXPECT_EQ(actor->moves.back(), Vector2(0.8f, 0.6f));
    const size_t moves = actor->moves.size();

    // Past the destination along X (but short of the whole distance from the start): no new input.
    actor->transform()->set_position(Vector3(4.5f, 0.0f, 0.0f));
    step->Tick();
    // At X = 4.5 the actor is past the goal's 4, yet less than 5 from its start. The input stops,
    // but the walk is not over.
    EXPECT_EQ(actor->moves.size(), moves);
    EXPECT_FALSE(step->IsFinished());
    // Standing there: ends once 2 s have gone by without moving.
    const bool ended = Player::RunUntil(
        [&] {
            step->Tick();
            return step->IsFinished();
        },
        200);
    EXPECT_TRUE(ended);
    // Two seconds of standing still, less 0.05 s for rounding to frames. The walker is then placed
    // on the goal it did not reach.
    EXPECT_GE(engine::Time::time(), 1.95f);
    EXPECT_EQ(actor->transform()->position(), Vector3(4.0f, 0.0f, 3.0f));
}

TEST_F(EventActorServiceTest, ABusyWalkerWaitsWithoutInputAndAReactionEndsTheWalk) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    scene.Attach();
    const auto step = scene.service.MoveActor("100", Vector3(4.0f, 0.0f, 0.0f), 1.0f, false, false);
    // Counted after the call, because starting the walk may already send input; the test is about
    // what a tick adds.
    const size_t moves = actor->moves.size();
    // In state 30 the walk pauses: the tick sends no input and does not finish. State 73 counts as
    // a reaction and ends it.
    actor->stateId = 30;
    step->Tick();
    EXPECT_EQ(actor->moves.size(), moves);
    actor->stateId = 73;
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    // The actor has not moved at all, yet it stands on the goal: an interrupted walk places its
    // walker too.
    EXPECT_EQ(actor->transform()->position(), Vector3(4.0f, 0.0f, 0.0f));
}

TEST_F(EventActorServiceTest, StopWaitsForIdleAndSendsNothingInAReaction) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    scene.Attach();

    // State 74 is a reaction, so the stop is refused before any command is sent.
    actor->stateId = 74;
    EXPECT_TRUE(IsEmpty(scene.service.StopActor("100", false)));
    EXPECT_TRUE(actor->commands.empty());

    actor->stateId = 58;
    actor->RunFlag = true;
    const auto step = scene.service.StopActor("100", false);
    EXPECT_TRUE(actor->ControlSwitchFlag);
    EXPECT_FALSE(actor->RunFlag);
    // The first 0 goes out with the call and another with the tick, as state 58 is not idle. State
    // 10 is accepted as idle and ends the step.
    EXPECT_EQ(actor->commands, std::vector<int32_t>{0});
    step->Tick();
    EXPECT_EQ(actor->commands, (std::vector<int32_t>{0, 0}));
    actor->stateId = 10;
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
}

// In state 5 the clip owns the character, so the turn is written to the rigidbody. The actor
// starts at yaw 0 and the side asked for with true is yaw 270.
TEST_F(EventActorServiceTest, ASideTurnInTheClipStateTurnsTheBodyItself) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    const engine::Ref<engine::Rigidbody> body = actor->gameObject()->AddComponent<engine::Rigidbody>();
    actor->stateId = 5;
    scene.Attach();

    const auto step = scene.service.TurnActorSide("100", true);
    step->Tick();
    EXPECT_NEAR(body->rotation().eulerAngles().y, 270.0f, 0.01f);
    // Input that would turn the character is not expected here; a zero vector, which just releases
    // it, is allowed.
    EXPECT_TRUE(actor->moves.empty() || actor->moves.back() == Vector2(0.0f, 0.0f));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, EventActorService::BodyTurnText));
}

TEST_F(EventActorServiceTest, ThePlayerFacesAnActorOnlyOutsideTheClipState) {
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> guard = scene.AddActor("Guard", Vector3(3.0f, 0.0f, 0.0f));
    const engine::Ref<Actor> body = scene.AddActor("Body");
    player->ControlledCharacter = body;
    scene.Attach();
    std::vector<Vector2> nudges;
    // The player's turn goes through the input of its own command source, so the test listens
    // there and not on the controlled body.
    const rx::Disposable subscription = player->GetComponent<CharacterCommandSource>()->MoveInput.Subscribe(
        [&](const Vector2& v) { nudges.push_back(v); });

    body->stateId = 5;
    const auto step = scene.service.FacePlayerToActor("Guard");
    // The body is in state 5, so this tick has to wait without sending anything.
    step->Tick();
    EXPECT_FALSE(step->IsFinished());
    body->stateId = 0;
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    // A short nudge toward the guard at positive X, then zero to release the input. The exact list
    // also proves that the waiting tick was silent.
    EXPECT_EQ(nudges, (std::vector<Vector2>{Vector2(0.01f, 0.0f), Vector2(0.0f, 0.0f)}));

    // The actor facing the player does not wait in state 5.
    guard->stateId = 5;
    const auto back = scene.service.FaceActorToPlayer("Guard");
    back->Tick();
    EXPECT_TRUE(back->IsFinished());
}

// Resting is set by hand to reach both refusals: sitting while at rest and standing up while not.
// Each is warned about once and sends no command.
TEST_F(EventActorServiceTest, SittingTwiceIsWarnedAndStandingUpWithoutRestIsToo) {
    ActorScene scene;
    const engine::Ref<Actor> actor = scene.AddActor("100");
    scene.Attach();
    actor->Resting = true;
    EXPECT_TRUE(IsEmpty(scene.service.SitActor("100")));
    EXPECT_EQ(Warnings(EventActorService::AlreadyRestingText), 1u);
    actor->Resting = false;
    EXPECT_TRUE(IsEmpty(scene.service.StandActor("100")));
    EXPECT_EQ(Warnings(EventActorService::NotRestingText), 1u);
    EXPECT_TRUE(actor->commands.empty());
}

// The call sends command 75, and a skip with the body still in state 0 sends it again. State 73
// does not end the step, state 77 does, so a skip cannot leave the player halfway through the
// fall.
TEST_F(EventActorServiceTest, ThePlayersHitReactionUnderSkipEndsOnlyWhenDowned) {
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> body = scene.AddActor("Body");
    player->ControlledCharacter = body;
    scene.Attach();

    const auto step = scene.service.HitReactPlayer(false);
    EXPECT_EQ(body->commands, std::vector<int32_t>{75});
    step->Advance();
    EXPECT_EQ(body->commands, (std::vector<int32_t>{75, 75}));
    body->stateId = 73;
    step->Advance();
    EXPECT_FALSE(step->IsFinished());
    body->stateId = 77;
    step->Advance();
    EXPECT_TRUE(step->IsFinished());
}

TEST_F(EventActorServiceTest, ABusyPartnerEndsTheSwitchWhileACharacterIsControlled) {
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> target = scene.AddActor("Target");
    const engine::Ref<Actor> current = scene.AddActor("Current");
    scene.Attach();

    // Without a partner nothing happens.
    EXPECT_TRUE(IsEmpty(scene.service.SwitchControlToActor("Target")));

    const engine::Ref<Actor> partner = scene.AddActor("Partner");
    player->Partner = partner;
    player->ControlledCharacter = current;
    // Partner and target are both busy. The target is told to stop with command 0.
    partner->stateId = 20;
    target->stateId = 20;
    const auto step = scene.service.SwitchControlToActor("Target");
    EXPECT_EQ(target->commands, std::vector<int32_t>{0});
    step->Tick();
    // With a character under control, a busy partner makes the step give up at its first tick: the
    // partner gets no command and no target is set.
    EXPECT_TRUE(step->IsFinished());
    EXPECT_TRUE(partner->commands.empty());
    EXPECT_FALSE(player->TargetCharacter);
}

TEST_F(EventActorServiceTest, PartnerEventsAndHighlightsNeedTheirCharacters) {
    ActorScene scene;
    scene.Attach();
    scene.service.SendPartnerEvent39();  // no player: nothing
    // Added after Attach() and still found, so the service looks the player up when it is called.
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const engine::Ref<Actor> partner = scene.AddActor("Partner");
    scene.service.SendPartnerEvent5();  // no partner: nothing
    player->Partner = partner;
    scene.service.SendPartnerEvent39();
    EXPECT_EQ(partner->commands, std::vector<int32_t>{39});

    scene.service.SetActorHighlight("Partner", HighlightKind::Profile3);
    // The number in the profile's name is the mode that reaches the character: 3 here, and 2 for
    // the controlled partner below.
    EXPECT_EQ(partner->highlight, 3);
    scene.service.ClearActorHighlight("Partner");
    EXPECT_FALSE(partner->highlight);
    player->ControlledCharacter = partner;
    scene.service.SetPlayerHighlight(HighlightKind::Profile2);
    EXPECT_EQ(partner->highlight, 2);
}

TEST_F(EventActorServiceTest, WithOnlyItsOwnBodyThePlayerKeepsNothingBackFromTheTrackedActors) {
    ActorScene scene;
    const engine::Ref<PlayerController> player = scene.AddPlayer();
    const auto bodyObject = engine::GameObject::Create("Body");
    // The body hangs below the player's object, which makes it the player's own body as long as no
    // other character is controlled.
    bodyObject->transform()->SetParent(player->transform().get(), false);
    const engine::Ref<KindDCharacter> body = bodyObject->AddComponent<KindDCharacter>();
    scene.registry->RegisterCharacter(engine::Ref<CharacterBase>(body), "Body");
    const engine::Ref<Actor> guard = scene.AddActor("100");
    scene.Attach();

    EXPECT_EQ(scene.service.GetPlayerCharacter(), engine::Ref<CharacterBase>(body));
    scene.service.SetPlayerHighlight(HighlightKind::Profile1);  // the own body: nothing
    // Nothing is controlled, so no tracked actor is spared: the own body and the guard both
    // disappear.
    scene.service.HideTrackedActors(true);
    EXPECT_FALSE(bodyObject->activeSelf());
    EXPECT_FALSE(guard->gameObject()->activeSelf());

    // Controlling the guard keeps the guard out of both passes.
    bodyObject->SetActive(true);
    guard->gameObject()->SetActive(true);
    player->ControlledCharacter = guard;
    scene.service.HideTrackedActors(false);
    EXPECT_TRUE(guard->gameObject()->activeSelf());
    EXPECT_FALSE(bodyObject->activeSelf());
    scene.service.ShowTrackedActors();
    // Showing brings the own body back; the guard was not hidden in this pass.
    EXPECT_TRUE(bodyObject->activeSelf());
}

// Clips on a character whose animator plays the bundled character controller; command 5 enters
// the clip state, which plays the override state the last clip went to.
class ActorClipTest : public EventActorServiceTest {
protected:
    void SetUp() override {
        // The base clears the captured log first, which the exact warning count in the time-out
        // test relies on.
        EventActorServiceTest::SetUp();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        // Waits for the addressables here, so the controller can be loaded in the next statement
        // without stepping frames.
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        controller = addressables::Addressables::LoadAssetAsync<engine::RuntimeAnimatorController>("Animators/Character")
                         .WaitForCompletion();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
        // controller.
        ASSERT_TRUE(controller);
        actor = scene.AddActor("100");
        const auto model = engine::GameObject::Create("Model");
        model->transform()->SetParent(actor->transform().get(), false);
        animator = model->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        animation = actor->gameObject()->AddComponent<CharacterAnimation>();
        // The 5 in the entry is the key that the next call selects it by.
        animation->OverrideEntries = {{controller, {}, 5}};
        animation->SelectOverrideController(5, false, 0, false);
        // An update of zero seconds puts the new controller into effect without moving the time
        // on.
        animator->Update(0.0f);
        // The override state a clip goes to plays the clip of the slot written before it: a clip of
        // one second that does not loop.
        primer = std::make_shared<engine::AnimationClip>("Primer");
        animation->PlayOverrideClip(engine::Ref<engine::AnimationClip>(primer.get()), false, 1.0f);
        // Stands in for the character's state machine: 5 enters the clip state and 0 leaves it.
        // Both take effect inside the command, so the service sees the new state as soon as it has
        // sent one.
        actor->react = [this](Actor& self, int32_t command) {
            if (command == 5) {
                self.stateId = 5;
                // There are two states for overriding clips. The toggle tells which one the latest
                // clip went to, and the cross-fade must enter that one.
                animation->CrossFade(animation->SlotToggle() ? CharacterAnimation::AlternateSlotStateA
                                                             : CharacterAnimation::AlternateSlotStateB,
                                     0.0f);
                animator->Update(0.0f);
            } else if (command == 0) {
                self.stateId = 0;
            }
        };
        scene.Attach();
        // The service gets references made from raw pointers, so the fixture's shared pointer has
        // to keep the clip alive.
        clip = std::make_shared<engine::AnimationClip>("EventClip");
        clip->set_length(1.0f);
    }

    ActorScene scene;
    engine::Ref<engine::RuntimeAnimatorController> controller;
    engine::Ref<Actor> actor;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterAnimation> animation;
    std::shared_ptr<engine::AnimationClip> clip;
    std::shared_ptr<engine::AnimationClip> primer;
};

// A looping clip has no end to wait for, so the step is done once the clip runs. In the Keep mode
// the actor stays in state 5 and no command 0 follows.
TEST_F(ActorClipTest, ALoopingClipEndsTheStepAsItStarts) {
    clip->set_isLooping(true);
    const auto step = scene.service.PlayActorClip("100", engine::Ref<engine::AnimationClip>(clip.get()), true, 1.0f,
                                                  ActorClipMode::Keep);
    step->Tick();
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(actor->stateId, 5);
    EXPECT_EQ(actor->commands, std::vector<int32_t>{5});
}

TEST_F(ActorClipTest, SkipEndsALoopingClipOnPassTwoAndAnotherOnPassFour) {
    for (const bool loops : {true, false}) {
        // Set back by hand, so that the second round starts from the same state as the first.
        actor->stateId = 0;
        clip->set_isLooping(loops);
        const auto step = scene.service.PlayActorClip("100", engine::Ref<engine::AnimationClip>(clip.get()), loops,
                                                      1.0f, ActorClipMode::Return);
        int passes = 0;
        // The bound of ten passes turns a step that does not finish into a failed comparison
        // instead of an endless loop.
        while (!step->IsFinished() && passes < 10) {
            step->Advance();
            ++passes;
        }
        EXPECT_EQ(passes, loops ? 2 : 4) << loops;
    }
}

TEST_F(ActorClipTest, AClipThatCannotAdvanceTimesOutFromItsLength) {
    // The animator stands still: the clip's expected length would have no end.
    animator->set_speed(0.0f);
    const auto step = scene.service.PlayActorClip("100", engine::Ref<engine::AnimationClip>(clip.get()), false, 0.0f,
                                                  ActorClipMode::Return);
    const bool ended = Player::RunUntil(
        [&] {
            step->Tick();
            return step->IsFinished();
        },
        200);
    EXPECT_TRUE(ended);
    // The clip is one second long and the step gives up about a tenth of a second later, between
    // 1.09 and 1.2 s.
    EXPECT_GE(engine::Time::time(), 1.09f);
    EXPECT_LT(engine::Time::time(), 1.2f);
    EXPECT_EQ(Warnings("ran out of time"), 1u);
    // Running out of time still sends command 0, so the actor leaves the clip state as after an
    // ordinary end.
    EXPECT_EQ(actor->commands.back(), 0);
}

}  // namespace event_actor_service_test
}  // namespace orvane

// Stands outside the namespaces and names the type in full. The registered name is longer than the
// class name, which keeps it from clashing with another type called Actor.
ENGINE_REGISTER_TYPE_NAMED(orvane::event_actor_service_test::Actor, EventActorServiceTestActor)
