/*
 * Exercises an area asset from loading to use in a scene. Its event entries are filtered by level,
 * chart column, flags and conditions, all read from the static GameState, so every fixture resets
 * that state first. Spawning then turns the open entries, boxes and volumes into objects under one
 * root, and zones register with the current area when they start. The last tests ask the area
 * about the pending objective, whose answers are cached by target name, and copy one area into
 * another.
 */
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/AreaTrigger.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/area/AreaBarrier.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/areas/AreaVolumeRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"

#include <gtest/gtest.h>

#include "support/Expectations.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane {
namespace {

// Wraps the given fields in a complete asset and loads it through a file named after the process.
// The loader's problems are reported as a test failure that quotes the first one, but the result
// is still returned, so callers check it themselves.
std::shared_ptr<AreaDefinitionAsset> Load(const std::string& fields) {
    const auto file = std::filesystem::temp_directory_path() / ("orvane-area-" + std::to_string(::getpid()) + ".asset");
    std::ofstream(file) << R"({"type": "AreaDefinitionAsset", "name": "Village", "fields": )" + fields + "}";
    auto loaded = engine::AssetFiles::DataAsset(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(loaded.problems.empty()) << (loaded.problems.empty() ? "" : loaded.problems.front());
    return std::dynamic_pointer_cast<AreaDefinitionAsset>(loaded.asset);
}

TEST(AreaDefinitionAssetTest, TheEventEntryListMayBeAbsent) {
    for (const char* fields : {"{}", R"({"EventEntries": null})"}) {
        // Both spellings mean that no list was authored, and both must load without a problem.
        auto area = Load(fields);
        ASSERT_TRUE(area) << fields;
        EXPECT_FALSE(area->EventEntries.has_value()) << fields;
    }
    auto empty = Load(R"({"EventEntries": []})");
    ASSERT_TRUE(empty && empty->EventEntries);
    EXPECT_TRUE(empty->EventEntries->empty());

    // Fills nested lists and leaves out the script, to show that each level is read and that an
    // omitted reference stays empty.
    auto area = Load(R"({"EventEntries": [{"Position": [1, 2, 3], "Size": [2, 2, 2], "Flag": true, "CharacterId": 7,
      "RequiredCounters": ["Met"], "Conditions": [{"ResultId": 12, "Names": ["Mira"]}],
      "Availability": [{"Columns": [true, false]}]}]})");
    ASSERT_TRUE(area && area->EventEntries);
    ASSERT_EQ(area->EventEntries->size(), 1u);
    const AreaEventEntry& entry = area->EventEntries->front();
    EXPECT_EQ(entry.Position, engine::Vector3(1, 2, 3));
    EXPECT_TRUE(entry.Flag);
    EXPECT_EQ(entry.CharacterId, 7);
    EXPECT_EQ(entry.RequiredCounters, std::vector<std::string>{"Met"});
    ASSERT_EQ(entry.Conditions.size(), 1u);
    EXPECT_EQ(entry.Conditions[0].ResultId, 12);
    EXPECT_EQ(entry.Conditions[0].Names, std::vector<std::string>{"Mira"});
    ASSERT_EQ(entry.Availability.size(), 1u);
    EXPECT_EQ(entry.Availability[0].Columns, (std::vector<bool>{true, false}));
    EXPECT_FALSE(entry.Script);
}

using Keys = std::vector<std::string>;

// The name matters as much as the object: it decides whether the script counts as a story event or
// a numbered one, and it is the key under which a read event is counted.
engine::Ref<EventScriptAsset> Script(const std::string& name) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    return script;
}

// An event point for level 1 whose columns 0..2 are open, with one condition that always holds.
AreaEventEntry Entry(const std::string& scriptName, bool flag = false) {
    AreaEventEntry entry;
    entry.Script = Script(scriptName);
    entry.Flag = flag;
    // The first row is for level 1, and its columns are chosen by the phase count.
    entry.Availability = {AvailabilityRow{{true, true, true}}};
    // A default condition has empty lists and so holds; with no condition at all the entry would
    // never be available.
    entry.Conditions = {AreaEventCondition{}};
    return entry;
}

// A condition with one key list filled in.
AreaEventCondition With(Keys AreaEventCondition::*list, Keys keys) {
    AreaEventCondition condition;
    // The pointer to member selects which list gets the keys, so one helper serves all the
    // condition's lists.
    condition.*list = std::move(keys);
    return condition;
}

class AreaQueries : public ::testing::Test {
protected:
    // The state is static, so each test starts from a cleared store. The two keys differ on
    // purpose: a check that reads counters sees only "met", while one that reads totals sees both.
    void SetUp() override {
        GameState::Flags.ClearAll();
        GameState::MilestoneLevel = 1;
        GameState::PhaseCount = 0;
        GameState::TextTableA.clear();
        GameState::Flags.SetCount("met", 1, false);  // counted, and a total too
        GameState::Flags.SetTotal("seen", 1);        // a total only
    }
};

TEST_F(AreaQueries, ConditionsAndTheFirstKeysOfAnEventPoint) {
    struct Case {
        const char* what;
        AreaEventCondition condition;
        bool met;
        bool open;
    };
    const std::vector<Case> cases = {
        {"all lists empty", {}, true, true},
        {"all counters", With(&AreaEventCondition::AllCounters, {"met", "seen"}), false, true},
        {"all secondary", With(&AreaEventCondition::AllSecondary, {"met", "seen"}), true, true},
        {"any secondary, only the second", With(&AreaEventCondition::AnySecondary, {"none", "seen"}), true, true},
        {"any secondary, none", With(&AreaEventCondition::AnySecondary, {"none"}), false, true},
        {"all secondary, only the second", With(&AreaEventCondition::AllSecondary, {"none", "seen"}), false, true},
        {"no counters", With(&AreaEventCondition::NoCounters, {"seen"}), true, true},
        {"no counters, counted", With(&AreaEventCondition::NoCounters, {"met"}), true, false},
        {"no secondary A", With(&AreaEventCondition::NoSecondaryA, {"seen"}), true, false},
        {"no secondary B", With(&AreaEventCondition::NoSecondaryB, {"none", "met"}), true, false},
    };
    // Requirements and blocks are answered separately: a counted key in NoCounters leaves the
    // requirements met and only closes the condition.
    for (const Case& c : cases) {
        EXPECT_EQ(c.condition.RequirementsMet(), c.met) << c.what;
        EXPECT_EQ(c.condition.NotBlocked(), c.open) << c.what;
    }

    AreaEventEntry entry;
    // With empty lists nothing is required and nothing blocks.
    EXPECT_TRUE(entry.FirstRequiredSet());
    EXPECT_FALSE(entry.FirstBlockingSet());
    entry.RequiredCounters = {"met", "none"};
    entry.BlockingCounters = {"none", "met"};
    EXPECT_TRUE(entry.FirstRequiredSet());
    EXPECT_FALSE(entry.FirstBlockingSet()) << "keys after the first are never read";
    // The same two keys in the other order turn the answer round, as only the first key of each
    // list decides.
    entry.RequiredCounters = {"none", "met"};
    entry.BlockingCounters = {"met"};
    EXPECT_FALSE(entry.FirstRequiredSet());
    EXPECT_TRUE(entry.FirstBlockingSet());
}

TEST_F(AreaQueries, AvailabilityOfAnEventPoint) {
    // The pattern is EV and digits, optionally followed by an underscore and more digits; other
    // trailing text breaks it.
    EXPECT_TRUE(EventScriptAsset::IsPatternName("EV012"));
    EXPECT_TRUE(EventScriptAsset::IsPatternName("EV012_3"));
    EXPECT_FALSE(EventScriptAsset::IsPatternName("EV012x"));
    EXPECT_FALSE(EventScriptAsset::IsPatternName("Opening"));

    AreaEventEntry entry = Entry("EV1");
    // Level 1 is open in column 0 only, and level 2 in column 1 only.
    entry.Availability = {AvailabilityRow{{true, false}}, AvailabilityRow{{false, true}}};
    // With false the offset plays no part, and level 1 is read at column 0.
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "1";
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, true)) << "column 0 + 1 is closed";
    GameState::MilestoneLevel = 2;
    // The same column 1 is open in the row of level 2.
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, true));
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "one";
    // An offset of 0 reads column 0 of level 2, which is closed.
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, true)) << "no whole number: offset 0";
    GameState::MilestoneLevel = 1;

    // A story event once read is not available again, unless it is repeatable.
    GameState::Flags.SetCount("EV1", 1, false);
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    entry.Script->Repeatable = true;
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, false));

    // Some condition must hold; none at all is no.
    entry.Conditions = {With(&AreaEventCondition::AllCounters, {"none"}),
                        With(&AreaEventCondition::NoCounters, {"met"})};
    // The first condition lacks a counted key and the second is blocked by "met", so neither
    // holds. One that holds is enough, as the next step shows.
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    entry.Conditions.push_back(AreaEventCondition{});
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    entry.Conditions.clear();
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false));

    entry.Script = {};
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false)) << "no script";

    // A table that does not cover the level or the column is logged and answers no.
    AreaEventEntry shortTable = Entry("EV2");
    engine::Debug::ClearCaptured();
    // The table has a single row, so level 2 falls outside it.
    GameState::MilestoneLevel = 2;
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(shortTable, false));
    EXPECT_EQ(support::Errors("has no row"), 1u);
    GameState::MilestoneLevel = 1;
    // Column 3 is one past the three columns 0 to 2.
    GameState::PhaseCount = 3;
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(shortTable, false));
    GameState::PhaseCount = 0;
    // The offset may be negative: 0 - 1 gives column -1, which is caught like one past the end.
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "-1";
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(shortTable, true));
    EXPECT_EQ(support::Errors("has no column"), 2u);
    // One row error and two column errors make three.
    EXPECT_EQ(support::Errors("EV2"), 3u) << "each names the script";
}

TEST_F(AreaQueries, MarkedEventsAheadAndNumberedEventsDone) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    // Without entries the two questions fall to opposite sides: there is no event to find, and
    // none left undone.
    EXPECT_FALSE(area->AnyMarkedEventAvailable());
    EXPECT_TRUE(area->AllNumberedEventsFlagged()) << "no entries";

    // Ahead: only story events (or those marked as such) count, at the next chart column.
    AreaEventEntry plain = Entry("Chat");
    AreaEventEntry story = Entry("EV7");
    // Open at column 0 but closed at column 1, where the offset of 1 makes this query look.
    story.Availability = {AvailabilityRow{{true, false}}};
    area->EventEntries = std::vector<AreaEventEntry>{plain, story};
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "1";
    // The chat entry is open at column 1 but does not count, since its name does not fit the story
    // pattern.
    EXPECT_FALSE(area->AnyMarkedEventAvailable()) << "the story event is closed one step ahead";
    (*area->EventEntries)[1].Availability = {AvailabilityRow{{false, true}}};
    EXPECT_TRUE(area->AnyMarkedEventAvailable());
    (*area->EventEntries)[1].Script = {};
    EXPECT_FALSE(area->AnyMarkedEventAvailable()) << "an entry without its script is skipped";
    (*area->EventEntries)[0].Script->PatternOverride = true;
    // The override lets the chat count despite its name, and it alone carries the answer now that
    // the other entry has no script.
    EXPECT_TRUE(area->AnyMarkedEventAvailable()) << "marked as a story event";

    // Done: numbered events that could fire now must all have their flag set.
    GameState::TextTableA.clear();
    AreaEventEntry open = Entry("12");
    AreaEventEntry done = Entry(" 13", true);
    AreaEventEntry blocked = Entry("14");
    blocked.BlockingCounters = {"met"};
    AreaEventEntry closed = Entry("15");
    closed.Availability = {AvailabilityRow{{false}}};
    // None of the four stands in the way: Chat has no number, 13 has its flag set, 14 is blocked
    // by "met", and 15 is closed at column 0.
    area->EventEntries = std::vector<AreaEventEntry>{Entry("Chat"), done, blocked, closed};
    EXPECT_TRUE(area->AllNumberedEventsFlagged());
    // 12 is open and its flag is not set, so this one entry turns the answer to no.
    area->EventEntries->push_back(open);
    EXPECT_FALSE(area->AllNumberedEventsFlagged());
    area->EventEntries->back().RequiredCounters = {"none"};
    EXPECT_TRUE(area->AllNumberedEventsFlagged()) << "its first required key is not counted";
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace area_spawn_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Only the name is set; the spawn and pending-target tests find scripts by it.
Ref<EventScriptAsset> Named(const std::string& name) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    return script;
}

// An event point for level 1, open at chart column 0 unless closed, with one condition that holds.
AreaEventEntry Point(const std::string& name, const Vector3& position, bool open = true) {
    // The heading of 30 degrees is there to show later that spawning does not turn event points.
    AreaEventEntry entry(position, Vector3(0, 30, 0), Vector3(2, 3, 4), Named(name),
                         std::vector<AvailabilityRow>{AvailabilityRow({open})});
    // Adds a default condition, which holds because its lists are empty.
    entry.Conditions.emplace_back();
    return entry;
}

// A scene whose prefab registry holds the three area prefabs under the area root, with a started
// scene directory.
class AreaSpawns : public ::testing::Test {
protected:
    // Builds the prefabs, then the registry that names them, then the directory, and last the
    // area. The area has to be current before a zone starts, since zones register with the current
    // one.
    void SetUp() override {
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        GameState::Flags.ClearAll();
        GameState::MilestoneLevel = 1;
        GameState::PhaseCount = 0;
        GameState::TextTableA.clear();
        GameState::ObjectiveTargetName.SetValue("");
        engine::Debug::ClearCaptured();
        // The volume registry is static and may still hold entries of an earlier test.
        AreaVolumeRegistry::Clear();
        // The event prefab carries both the trigger and its box; spawning fills in the trigger's
        // entry and the box's size.
        auto trigger = GameObject::CreateAsset(AreaDefinitionAsset::EventTriggerPrefab);
        auto& point = trigger;
        auto pointTrigger = point->AddComponent<AreaTrigger>();
        pointTrigger->Box = point->AddComponent<engine::BoxCollider>();
        auto zone = GameObject::CreateAsset(AreaDefinitionAsset::ZoneBoxPrefab);
        zone->AddComponent<AreaBarrier>()->Collider = zone->AddComponent<engine::BoxCollider>();
        auto volume = GameObject::CreateAsset(AreaDefinitionAsset::VolumePrefab);
        volume->AddComponent<engine::BoxCollider>();
        // Keeps the prefabs alive for the test, as the registry below holds only Refs made from
        // raw pointers.
        prefabs_ = {trigger, zone, volume};
        root = GameObject::Create("Root");
        auto registry = GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
        registry->Entries[AreaDefinitionAsset::EventTriggerPrefab] = Ref<GameObject>(trigger.get());
        registry->Entries[AreaDefinitionAsset::ZoneBoxPrefab] = Ref<GameObject>(zone.get());
        registry->Entries[AreaDefinitionAsset::VolumePrefab] = Ref<GameObject>(volume.get());
        // The parent of everything spawned is looked up in the registry as well, under an entry of
        // its own.
        registry->Entries[AreaDefinitionAsset::ParentEntry] = root;
        GlobalGameState::SetPrefabs(registry);
        directory = GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
        // Lets the directory start, so that it can take registrations when the spawning begins.
        engine::Player::Step(1);
        area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
        GlobalGameState::SetCurrentArea(area);
    }

    // Holds ownership of the three prefab assets; the other members are references to live
    // objects.
    std::vector<std::shared_ptr<GameObject>> prefabs_;
    Ref<GameObject> root;
    Ref<SceneObjectDirectory> directory;
    Ref<AreaDefinitionAsset> area;
};

TEST_F(AreaSpawns, EventPointsZonesAndVolumesArePlacedUnderTheAreaRoot) {
    // The closed point sits between two open ones, so entry indices and child indices drift apart:
    // Well is entry 2 but child 1.
    area->EventEntries = std::vector<AreaEventEntry>{Point("Gate", Vector3(1, 0, 2)),
                                                    Point("Closed", Vector3(3, 0, 0), false),
                                                    Point("Well", Vector3(5, 0, 0))};
    // The fractions show that headings are cut, not rounded: 45.9 becomes 45, and -90.7 becomes
    // -90, which reads back as 270.
    area->Boxes = {AreaBoxEntry{Vector3(9, 0, 0), Vector3(0, 45.9f, 0), Vector3(1, 2, 3)},
                   AreaBoxEntry{Vector3(-9, 0, 0), Vector3(), Vector3(4, 5, 6)}};
    area->Volumes = {AreaVolumeEntry{3, Vector3(0, 0, 4), Vector3(0, -90.7f, 0), Vector3(2, 2, 2)},
                     AreaVolumeEntry{1, Vector3(0, 0, 8), Vector3(), Vector3(1, 1, 7)}};
    AreaVolumeRegistry::Add(root);  // cleared by the volume spawn
    // The call order fixes the child order used below: event points at 0 and 1, zones at 2 and 3,
    // volumes at 4 and 5.
    area->SpawnEventEntries();
    area->SpawnBoxes();
    area->SpawnVolumes();
    // Two open event points, two zones and two volumes.
    ASSERT_EQ(root->transform()->childCount(), 6) << "the closed event point gets no object";

    const auto gate = root->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(gate->transform()->position(), Vector3(1, 0, 2));
    EXPECT_EQ(gate->transform()->eulerAngles(), Vector3(0, 0, 0)) << "event points are not turned";
    const auto gateTrigger = gate->GetComponentInChildren<AreaTrigger>();
    ASSERT_TRUE(gateTrigger && gateTrigger->Entry);
    EXPECT_EQ(gateTrigger->Entry->Script->Name(), "Gate");
    EXPECT_EQ(gateTrigger->Box->size(), Vector3(2, 3, 4));
    EXPECT_NEAR(root->transform()->GetChild(2)->eulerAngles().y, 45.0f, 1e-3f) << "headings are cut to whole degrees";
    EXPECT_NEAR(root->transform()->GetChild(4)->eulerAngles().y, 270.0f, 1e-3f);
    ASSERT_EQ(AreaVolumeRegistry::Entries().size(), 2u);
    EXPECT_EQ(AreaVolumeRegistry::Entries()[1], Ref<engine::Object>(root->transform()->GetChild(5).get()));
    EXPECT_EQ(root->transform()->GetChild(5)->GetComponent<engine::BoxCollider>()->size(), Vector3(1, 1, 7));
    // Two event points and two zones.
    EXPECT_EQ(directory->Registry->ObjectList.size(), 4u) << "event points and zones are registered, volumes not";

    // The zones register when they start, in spawn order, and take the box sizes in that order.
    EXPECT_TRUE(area->Zones.empty());
    // Spawning alone registers no zone; this frame lets them start.
    engine::Player::Step(1);
    ASSERT_EQ(area->Zones.size(), 2u);
    EXPECT_EQ(area->Zones[0]->Collider->size(), Vector3(1, 2, 3));
    EXPECT_EQ(area->Zones[1]->Collider->size(), Vector3(4, 5, 6));

    // The pending target's event point and its object.
    EXPECT_EQ(area->FindPendingEventEntry(), nullptr) << "no target";
    EXPECT_FALSE(area->FindPendingEventObject());
    GameState::ObjectiveTargetName.SetValue("Well");
    ASSERT_NE(area->FindPendingEventEntry(), nullptr);
    // The entry is returned by address from the area's own list, so the pointer is good only while
    // that list is unchanged.
    EXPECT_EQ(area->FindPendingEventEntry(), &(*area->EventEntries)[2]);
    EXPECT_EQ(area->FindPendingEventObject(), root->transform()->GetChild(1)->gameObject());
    GameState::ObjectiveTargetName.SetValue("Closed");
    // The entry is found by script name alone, whether or not it is open; the object exists only
    // if the entry was spawned.
    EXPECT_NE(area->FindPendingEventEntry(), nullptr);
    EXPECT_FALSE(area->FindPendingEventObject()) << "an entry without an object";
    GameState::ObjectiveTargetName.SetValue("Gate");
    engine::Object::DestroyImmediate(gate);
    EXPECT_FALSE(area->FindPendingEventObject()) << "a destroyed object is not found";
}

// A point or volume prefab without its trigger or box is a content fault: it is logged and placed as
// it is, and the spawn goes on.
TEST_F(AreaSpawns, APrefabWithoutItsTriggerOrBoxIsLoggedAndPlacedAsItIs) {
    // Has neither trigger nor box, and stands in for both prefabs.
    const auto bare = GameObject::CreateAsset("Bare");
    GlobalGameState::Prefabs()->Entries[AreaDefinitionAsset::EventTriggerPrefab] = Ref<GameObject>(bare.get());
    GlobalGameState::Prefabs()->Entries[AreaDefinitionAsset::VolumePrefab] = Ref<GameObject>(bare.get());
    area->EventEntries = std::vector<AreaEventEntry>{Point("Gate", Vector3(1, 0, 2)), Point("Well", Vector3(5, 0, 0))};
    area->Volumes = {AreaVolumeEntry{3, Vector3(0, 0, 4), Vector3(), Vector3(2, 2, 2)},
                     AreaVolumeEntry{1, Vector3(0, 0, 8), Vector3(), Vector3(1, 1, 7)}};
    engine::Debug::ClearCaptured();
    area->SpawnEventEntries();
    area->SpawnVolumes();
    EXPECT_EQ(root->transform()->childCount(), 4);
    EXPECT_EQ(AreaVolumeRegistry::Entries().size(), 2u);
    // One error for each of the two points and two volumes; a fault in the first does not stop the
    // second.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 4u);
}

TEST_F(AreaSpawns, ZonesTakeTheBoxOfTheirRegistrationIndex) {
    area->Boxes = {AreaBoxEntry{Vector3(), Vector3(), Vector3(1, 2, 3)},
                   AreaBoxEntry{Vector3(), Vector3(), Vector3(4, 5, 6)}};
    // The collider is assigned before the next frame, in which the zone starts, registers and
    // takes its size.
    const auto zone = [](const char* name, const Vector3& position) {
        auto object = GameObject::Create(name);
        object->transform()->set_position(position);
        auto barrier = object->AddComponent<AreaBarrier>();
        barrier->Collider = object->AddComponent<engine::BoxCollider>();
        return barrier;
    };
    // A frame between the two fixes the order of registration, with the distant zone first, so
    // position and order point to different boxes.
    auto far = zone("Far", Vector3(50, 0, 0));
    engine::Player::Step(1);
    auto near = zone("Near", Vector3(1, 0, 0));
    engine::Player::Step(1);
    EXPECT_EQ(far->Collider->size(), Vector3(1, 2, 3)) << "first registered, whatever its position";
    EXPECT_EQ(near->Collider->size(), Vector3(4, 5, 6));

    // One zone too many is logged and keeps its own size.
    auto extra = zone("Extra", Vector3());
    // The extra zone gets index 2 while the boxes end at index 1. A size unlike the default shows
    // that it is left untouched.
    extra->Collider->set_size(Vector3(7, 7, 7));
    engine::Player::Step(1);
    EXPECT_EQ(extra->Collider->size(), Vector3(7, 7, 7));
    EXPECT_EQ(support::Errors("has no box entry"), 1u);

    // A destroyed zone leaves the list at the next registration.
    engine::Object::DestroyImmediate(far->gameObject().get());
    auto late = zone("Late", Vector3());
    engine::Player::Step(1);
    // Near, Extra and Late remain. Near has moved to index 0 but keeps its size, and Late lands on
    // index 2, beyond the two boxes.
    ASSERT_EQ(area->Zones.size(), 3u);
    EXPECT_EQ(area->Zones[0], near);
    EXPECT_EQ(late->Collider->size(), Vector3::one()) << "third again: no box";

    // Without a current area a zone logs and stays unregistered.
    GlobalGameState::SetCurrentArea({});
    zone("Orphan", Vector3());
    engine::Player::Step(1);
    EXPECT_EQ(support::Errors(AreaBarrier::NoAreaLog), 1u);

    near->SetColliderEnabled(false);
    EXPECT_FALSE(near->Collider->enabled());
}

TEST_F(AreaSpawns, PendingScriptQueriesAnswerFromTheirCaches) {
    AreaEventEntry plain = Point("Gate", Vector3());
    plain.Conditions = {AreaEventCondition(), AreaEventCondition()};  // no result ids
    AreaEventEntry valued = Point("Gate", Vector3());
    valued.Conditions = {AreaEventCondition(), AreaEventCondition(12, 0, {}, {}, {}, {}, {}, {}, {}),
                         AreaEventCondition(13, 0, {}, {}, {}, {}, {}, {}, {})};
    // The list opens with an entry that has no script, which the search by name has to pass over.
    area->EventEntries = std::vector<AreaEventEntry>{AreaEventEntry(), plain, valued};
    CharacterScriptEntry talk;
    talk.Script = Named("Talk");
    area->PlacedCharacters = {
        PlacedCharacterEntry(Vector3(), Vector3(), Vector3(), 31, 0, false, {CharacterScriptEntry()}, {}, {}),
        PlacedCharacterEntry(Vector3(), Vector3(), Vector3(), 32, 0, false, {CharacterScriptEntry(), talk}, {}, {})};

    int64_t id = 0;
    EXPECT_FALSE(area->FindResultIdForPendingScript(id)) << "no target";
    // A failed search writes -1, so the caller does not keep an old id.
    EXPECT_EQ(id, -1);
    GameState::ObjectiveTargetName.SetValue("Gate");
    EXPECT_TRUE(area->FindResultIdForPendingScript(id));
    // Within the entry found, the first condition has no id either, and 12 comes from the second.
    EXPECT_EQ(id, 12) << "the first entry of that name without a result id is passed over";
    (*area->EventEntries)[2].Conditions[1].ResultId = 20;
    EXPECT_TRUE(area->FindResultIdForPendingScript(id));
    // The asset now says 20, but the target's name is unchanged, so the list is not read again
    // until ClearCache.
    EXPECT_EQ(id, 12) << "from the cache";
    area->ClearCache();
    EXPECT_TRUE(area->FindResultIdForPendingScript(id));
    EXPECT_EQ(id, 20);

    GameState::ObjectiveTargetName.SetValue("Talk");
    // Talk belongs to a character and not to an event point, so this search misses; its key is
    // stored even so.
    EXPECT_FALSE(area->FindResultIdForPendingScript(id)) << "a new target is searched";
    EXPECT_EQ(id, -1);
    EXPECT_EQ(area->CachedResultKey, std::optional<std::string>("Talk"));
    // The character search has its own cache, so the miss stored above for the same name does not
    // affect it.
    EXPECT_TRUE(area->FindCharacterIdForPendingScript(id));
    EXPECT_EQ(id, 32);
    area->PlacedCharacters.clear();
    EXPECT_TRUE(area->FindCharacterIdForPendingScript(id));
    EXPECT_EQ(id, 32) << "from the cache";

    GameState::ObjectiveTargetName.SetValue("Nobody");
    EXPECT_FALSE(area->FindCharacterIdForPendingScript(id));
    EXPECT_EQ(id, -1);
    area->PlacedCharacters = {PlacedCharacterEntry(Vector3(), Vector3(), Vector3(), 40, 0, false, {talk}, {}, {})};
    area->PlacedCharacters[0].Scripts[0].Script = Named("Nobody");
    // A matching character has just been added, but the stored miss for the same target answers
    // first.
    EXPECT_FALSE(area->FindCharacterIdForPendingScript(id)) << "a miss is cached too";
    GameState::ObjectiveTargetName.SetValue("");
    EXPECT_FALSE(area->FindCharacterIdForPendingScript(id));
    EXPECT_FALSE(area->CachedCharacterKey.has_value()) << "no target clears the cache";
    // The same name as before, searched afresh because the empty target dropped the stored key;
    // now character 40 is found.
    GameState::ObjectiveTargetName.SetValue("Nobody");
    EXPECT_TRUE(area->FindCharacterIdForPendingScript(id));
    EXPECT_EQ(id, 40);
}

TEST_F(AreaSpawns, VolumePositionsFollowTheVolumeList) {
    area->Volumes = {AreaVolumeEntry{1, Vector3(1, 0, 0), {}, {}}, AreaVolumeEntry{2, Vector3(2, 0, 0), {}, {}},
                     AreaVolumeEntry{3, Vector3(3, 0, 0), {}, {}}, AreaVolumeEntry{1, Vector3(4, 0, 0), {}, {}}};
    PlacedCharacterEntry character;
    character.VolumeIds = {3, 1};
    // The result follows the order of the area's volumes, not that of the character's ids {3, 1},
    // and an id used by two volumes gives both positions.
    EXPECT_EQ(area->GetVolumePositions(character),
              (std::vector<Vector3>{Vector3(1, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)}));
    character.VolumeIds = {9};
    // An id that no volume has adds nothing.
    EXPECT_TRUE(area->GetVolumePositions(character).empty());
}

TEST_F(AreaSpawns, EventsAvailableHereAndOpenNow) {
    // An asset without an entry list answers no to both.
    EXPECT_FALSE(area->AnyEntryAvailable());
    EXPECT_FALSE(area->AnyOpenEventAvailable());
    AreaEventEntry chat = Point("Chat", Vector3());
    AreaEventEntry story = Point("EV7", Vector3());
    // Closed at column 0 and open at column 1, the reverse of the chat, which has column 0 only.
    story.Availability = {AvailabilityRow({false, true})};
    area->EventEntries = std::vector<AreaEventEntry>{chat, story};
    // The open chat does not help here, because this query counts story events only.
    EXPECT_FALSE(area->AnyEntryAvailable()) << "the story event is closed at this column";
    EXPECT_TRUE(area->AnyOpenEventAvailable()) << "the chat counts without the pattern";
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "1";
    // The offset of 1 moves this query to column 1, where the story event is open.
    EXPECT_TRUE(area->AnyEntryAvailable()) << "one column ahead";
    (*area->EventEntries)[0].RequiredCounters = {"gate"};
    EXPECT_FALSE(area->AnyOpenEventAvailable()) << "its first required key is not counted";
    // The same key now satisfies the requirement and is then used as the block, so the block alone
    // explains the answer.
    GameState::Flags.SetCount("gate", 1, false);
    (*area->EventEntries)[0].BlockingCounters = {"gate"};
    EXPECT_FALSE(area->AnyOpenEventAvailable()) << "its first blocking key is counted";
    (*area->EventEntries)[0].BlockingCounters.clear();
    (*area->EventEntries)[0].Script->SetName("");
    // Both key lists are harmless by now, so the empty name is what rules the entry out.
    EXPECT_FALSE(area->AnyOpenEventAvailable()) << "a script without a name";
}

TEST_F(AreaSpawns, ACopyTakesTheAuthoredListsAndNothingElse) {
    auto source = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    source->PlacedCharacters = {PlacedCharacterEntry()};
    source->EventEntries = std::vector<AreaEventEntry>{Point("Gate", Vector3())};
    source->PlacedObjects = {PlacedObjectEntry()};
    source->Volumes = {AreaVolumeEntry{}};
    source->Boxes = {AreaBoxEntry{}, AreaBoxEntry{}};
    source->LightingStates = {1, 2};
    source->Music = addressables::AssetReference("0123456789abcdef0123456789abcdef");
    // Gives the source a live zone, to show below that it stays behind.
    auto zone = GameObject::Create("Zone")->AddComponent<AreaBarrier>();
    source->AddZone(zone);
    // Fills both caches and a longer list in the target, so the copy has something to reset and to
    // replace.
    area->CachedResultId = 5;
    area->CachedResultKey = "Gate";
    area->CachedCharacterId = 6;
    area->CachedCharacterKey = "Gate";
    area->LightingStates = {9, 9, 9};

    area->CopyFrom(*source);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Log, AreaDefinitionAsset::CopyLog));
    EXPECT_EQ(area->PlacedCharacters.size(), 1u);
    ASSERT_TRUE(area->EventEntries);
    EXPECT_EQ(area->EventEntries->size(), 1u);
    EXPECT_EQ(area->PlacedObjects.size(), 1u);
    EXPECT_EQ(area->Volumes.size(), 1u);
    EXPECT_EQ(area->Boxes.size(), 2u);
    // Replaced, not appended: the three old values are gone.
    EXPECT_EQ(area->LightingStates, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(area->Music.AssetGUID(), source->Music.AssetGUID());
    EXPECT_TRUE(area->Zones.empty()) << "zones are not copied";
    // Cached answers belong to the old lists, so a copy has to drop them along with their keys.
    EXPECT_EQ(area->CachedResultId, -1);
    EXPECT_FALSE(area->CachedResultKey);
    EXPECT_EQ(area->CachedCharacterId, -1);
    EXPECT_FALSE(area->CachedCharacterKey);

    // Changes the copy by clearing, removing and adding, and finds the source's sizes still at 1,
    // 2 and 2.
    area->EventEntries->clear();
    area->Boxes.pop_back();
    area->LightingStates.push_back(3);
    EXPECT_EQ(source->EventEntries->size(), 1u) << "the copy's lists are its own";
    EXPECT_EQ(source->Boxes.size(), 2u);
    EXPECT_EQ(source->LightingStates.size(), 2u);

    area->SetBoxes({AreaBoxEntry{}, AreaBoxEntry{}, AreaBoxEntry{}});
    EXPECT_EQ(area->Boxes.size(), 3u);
    // Copying onto itself must not empty a list before it has been read.
    area->CopyFrom(*area);
    EXPECT_EQ(area->Boxes.size(), 3u) << "a copy from itself keeps its lists";
}

}  // namespace area_spawn_test
}  // namespace orvane
