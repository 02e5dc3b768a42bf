/*
 * Tests an area's data asset: the flag conditions of its triggers, lookups by script name, and the
 * spawning of triggers, volumes and objects. Conditions read the counts in GameState::Flags, and
 * lookups compare script names with GameState::ObjectiveTargetName. Spawning takes prefabs and the
 * common parent from the registry in GlobalGameState, then enters triggers and volumes in the
 * scene directory and objects in PlacedTransformList. All of this is shared state, so a test must
 * set what it reads before it calls the area.
 */
#include "presentation/areas/AreaDefinitions.h"

#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/areas/PlacedTransformList.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using engine::Ref;
using Flags = std::vector<std::string>;

// Only the name is filled in, since the number check and the lookups below go by the script's
// name.
Ref<EventScriptAsset> Script(const std::string& name) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    return script;
}

class AreaDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flags outlive a single test, so they are cleared before the two known ones are
        // counted.
        GameState::Flags.Reset();
        GameState::Flags.SetCount("a", 1, true);
        GameState::Flags.SetCount("b", 2, true);
        // "z" is never counted.
    }
};

struct FlagCase {
    // The cases fill these fields by position. A list inserted or moved here would silently shift
    // the meaning of the rows, as all six have the same type.
    Flags AnyOf, Further, AllOf, AllOf2, NoneOf, NoneOf2;
    bool Available, Clear;
};

TEST_F(AreaDefinitionsTest, AvailabilityAndClearanceOverFlagLists) {
    // The rows spell out two rules. IsAvailable needs a counted flag in AnyOf, unless that list is
    // empty, and all flags of both AllOf lists. IsClear needs no counted flag in AnyOf or in
    // either NoneOf list. AnyOf thus works both ways: {"z", "a"} makes a trigger available but not
    // clear, and {"z"} alone does the reverse.
    const std::vector<FlagCase> cases = {
        {{}, {}, {}, {}, {}, {}, true, true},
        {{}, {}, {"a", "b"}, {}, {}, {}, true, true},
        {{}, {}, {"a", "z"}, {}, {}, {}, false, true},
        {{}, {}, {}, {"z"}, {}, {}, false, true},
        {{"z", "a"}, {}, {}, {}, {}, {}, true, false},
        {{"z"}, {}, {}, {}, {}, {}, false, true},
        {{}, {}, {}, {}, {"a"}, {}, true, false},
        {{}, {}, {}, {}, {}, {"b"}, true, false},
        {{}, {}, {}, {}, {"z"}, {"z"}, true, true},
        // The any-of walk covers the whole any-of list, shorter or longer than the list after it.
        {{"z", "a"}, {"x"}, {}, {}, {}, {}, true, false},
        {{"z"}, {"x", "y", "w"}, {}, {}, {}, {}, false, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        AreaEventTrigger trigger;
        trigger.AnyOfFlags = c.AnyOf;
        trigger.Further = c.Further;
        trigger.AllOfFlags = c.AllOf;
        trigger.AllOfFlags2 = c.AllOf2;
        trigger.NoneOfFlags = c.NoneOf;
        trigger.NoneOfFlags2 = c.NoneOf2;
        EXPECT_EQ(trigger.IsAvailable(), c.Available) << "case " << i;
        EXPECT_EQ(trigger.IsClear(), c.Clear) << "case " << i;
    }
}

TEST_F(AreaDefinitionsTest, NumberedScriptNames) {
    // A numbered name is a whole integer whose base 10 logarithm stays below 7. 1000000 gives 6
    // and passes; 9999999 has as many digits but fails. 0 and -5 have no finite logarithm and
    // still count as numbered, so a rewritten check must keep them.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"123", true},     {"0", true},        {"-5", true},     {"999999", true},
        {"1000000", true}, {"9999999", false},  // log10 in single precision rounds up to 7
        {"10000000", false}, {"Opening", false}, {"12a", false}, {"", false},
    };
    for (const auto& [name, expected] : cases) {
        auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
        area->EventTriggers.push_back(AreaEventTrigger{});  // no script: skipped
        // The trigger with the script comes second, so the entry without one must not end the
        // search.
        AreaEventTrigger trigger;
        trigger.Script = Script(name);
        area->EventTriggers.push_back(trigger);
        EXPECT_EQ(area->HasNumberedScript(), expected) << '"' << name << '"';
    }
}

TEST_F(AreaDefinitionsTest, LookUpsByTheEventKey) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    // The first entry of the first group has no script. The walk has to log it with both indices
    // and carry on to the second group, whose value 9 is the answer for "Well".
    area->ScriptGroups = {AreaScriptGroup{{}, {}, {}, 7, {AreaScriptGroupEntry{}, AreaScriptGroupEntry{Script("Gate")}}},
                          AreaScriptGroup{{}, {}, {}, 9, {AreaScriptGroupEntry{Script("Well")}}}};
    AreaEventTrigger zero;
    zero.Script = Script("Well");
    // Both triggers carry the script "Well" and differ only in Value. The value lookup goes past
    // the 0 and returns 4, while FindTargetTrigger takes the first match by name, index 1.
    AreaEventTrigger valued = zero;
    valued.Value = 4;
    area->EventTriggers = {AreaEventTrigger{}, zero, valued};
    area->SpawnRecords = {{1, {1, 0, 0}, {}, {}}, {2, {2, 0, 0}, {}, {}}, {1, {3, 0, 0}, {}, {}}};

    // Emptied first so that the error found below can only come from this lookup.
    engine::Debug::ClearCaptured();
    GameState::ObjectiveTargetName.SetValue("Well");
    EXPECT_EQ(area->GetTargetGroupValue(), 9);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "group 0 entry 0 has no event script"));
    EXPECT_EQ(area->GetTargetTriggerValue(), 4) << "a trigger of value 0 is passed over";
    EXPECT_EQ(area->FindTargetTrigger(), &area->EventTriggers[1]);
    // With no match the value lookups give -1 and the trigger lookup a null pointer.
    GameState::ObjectiveTargetName.SetValue("Nothing");
    EXPECT_EQ(area->GetTargetGroupValue(), -1);
    EXPECT_EQ(area->GetTargetTriggerValue(), -1);
    EXPECT_EQ(area->FindTargetTrigger(), nullptr);

    // An id may occur more than once. The ids 1, 2, 1 give two positions for {1} in record order,
    // so index 1 holds the third record's (3, 0, 0).
    const auto positions = area->FindPositions({1});
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1], engine::Vector3(3, 0, 0));
}

TEST_F(AreaDefinitionsTest, APlacedTriggerWithoutAVolumeRecordKeepsItsOwnSize) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    // One record for two placed volumes: AddPlaced pairs them by order of arrival. The first takes
    // size and value from the record; the second finds none, keeps its unit collider and value 0,
    // and is still listed.
    area->Volumes = {AreaVolumeRecord{{}, {}, {2, 3, 4}, 0.5f}};
    std::vector<Ref<AreaVolume>> volumes;
    for (int i = 0; i < 2; ++i) {
        auto object = engine::GameObject::Create("Trigger" + std::to_string(i));
        auto volume = object->AddComponent<AreaVolume>();
        volume->Collider = object->AddComponent<engine::BoxCollider>();
        area->AddPlaced(volume);
        volumes.push_back(volume);
    }
    EXPECT_EQ(volumes[0]->Collider->size(), engine::Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(volumes[0]->Value, 0.5f);
    EXPECT_EQ(volumes[1]->Collider->size(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(volumes[1]->Value, 0.0f);
    EXPECT_EQ(area->Placed().size(), 2u);
}

TEST_F(AreaDefinitionsTest, SpawnsPlaceTriggersVolumesAndObjectsUnderTheAreaParent) {
    auto triggerPrefab = engine::GameObject::CreateAsset(AreaDefinitions::kTriggerPrefab);
    auto trigger = triggerPrefab->AddComponent<AreaVolume>();
    trigger->Collider = triggerPrefab->AddComponent<engine::BoxCollider>();
    auto volumePrefab = engine::GameObject::CreateAsset(AreaDefinitions::kVolumePrefab);
    auto objectPrefab = engine::GameObject::CreateAsset(AreaDefinitions::kObjectPrefab);
    objectPrefab->AddComponent<engine::BoxCollider>();
    auto root = engine::GameObject::Create("Root");
    auto prefabs = engine::GameObject::Create("Prefabs")->AddComponent<PrefabRegistry>();
    prefabs->Entries[AreaDefinitions::kTriggerPrefab] = Ref<engine::GameObject>(triggerPrefab.get());
    prefabs->Entries[AreaDefinitions::kVolumePrefab] = Ref<engine::GameObject>(volumePrefab.get());
    prefabs->Entries[AreaDefinitions::kObjectPrefab] = Ref<engine::GameObject>(objectPrefab.get());
    // Unlike the three prefabs, this entry is an object in the scene: spawned copies become its
    // children.
    prefabs->Entries[AreaDefinitions::kParent] = root;
    GlobalGameState::SetPrefabs(prefabs);
    auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    directory->Registry->ResetSpawners();

    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    AreaEventTrigger first;
    first.Position = {1, 0, 2};
    first.Rotation = {0, 45, 0};
    first.Size = {3, 2, 1};
    first.Script = Script("Gate");
    // The copy keeps the 45 degree rotation, so both triggers carry a turn that spawning has to
    // ignore, while position and script differ.
    AreaEventTrigger second = first;
    second.Position = {5, 0, 0};
    second.Script = Script("Well");
    area->EventTriggers = {first, second};
    area->Volumes = {AreaVolumeRecord{{0, 0, 4}, {0, 90, 0}, {}, 0.0f}};
    area->SpawnRecords = {{7, {2, 0, 0}, {0, 30, 0}, {4, 4, 4}}, {8, {3, 0, 0}, {}, {1, 2, 3}}};
    // A leftover entry that would make the list hold 3 items instead of 2 if the spawn merely
    // appended to it.
    PlacedTransformList::Add(root->transform());  // cleared by the object spawn

    // The order of these calls fixes the child indices used below: triggers at 0 and 1, the volume
    // at 2, objects at 3 and 4.
    area->SpawnTriggers();
    area->SpawnVolumes();
    area->SpawnObjects();
    ASSERT_EQ(root->transform()->childCount(), 5);
    const auto placedTrigger = root->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(placedTrigger->transform()->position(), first.Position);
    EXPECT_EQ(placedTrigger->transform()->eulerAngles(), engine::Vector3(0, 0, 0)) << "triggers are not turned";
    EXPECT_EQ(placedTrigger->GetComponent<AreaVolume>()->Collider->size(), first.Size);
    const auto volume = root->transform()->GetChild(2);
    EXPECT_EQ(volume->eulerAngles(), engine::Vector3(0, 90, 0));
    ASSERT_EQ(PlacedTransformList::Items().size(), 2u);
    const auto placedObject = PlacedTransformList::Items()[0];
    EXPECT_EQ(placedObject->position(), engine::Vector3(2, 0, 0));
    EXPECT_NEAR(placedObject->eulerAngles().y, 30.0f, 1e-3);
    EXPECT_EQ(placedObject->GetComponent<engine::BoxCollider>()->size(), engine::Vector3(4, 4, 4));
    EXPECT_EQ(directory->Registry->ObjectList.size(), 3u) << "triggers and volumes are registered, objects not";
    // An unknown prefab name must throw before anything is attached, so the parent still has five
    // children afterwards.
    EXPECT_THROW(directory->Registry->SpawnerB->SpawnAtNamedParent("Missing", {}, AreaDefinitions::kParent, 0, true),
                 std::out_of_range);
    EXPECT_EQ(root->transform()->childCount(), 5);

    GameState::ObjectiveTargetName.SetValue("Well");
    // "Well" is the script of the second trigger, so its spawned object is child 1.
    EXPECT_EQ(area->FindTargetObject(), root->transform()->GetChild(1)->gameObject());
    GameState::ObjectiveTargetName.SetValue("Gate");
    EXPECT_EQ(area->FindTargetObject(), placedTrigger);
    // Destroyed at once because the next lookup runs without a frame in between. The trigger data
    // still matches "Gate", so the empty result comes from the missing object.
    engine::Object::DestroyImmediate(placedTrigger);
    EXPECT_FALSE(area->FindTargetObject()) << "a destroyed trigger object is not found";
    GameState::ObjectiveTargetName.SetValue("Nothing");
    EXPECT_FALSE(area->FindTargetObject());
}

TEST_F(AreaDefinitionsTest, SpawnsWithoutASceneRegistryPlaceNothing) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    // The area does have a record and a trigger, so the empty list below is due to the absent
    // registry and not to a lack of data.
    area->SpawnRecords = {{7, {2, 0, 0}, {}, {}}};
    area->EventTriggers = {AreaEventTrigger{}};
    area->SpawnTriggers();
    area->SpawnObjects();
    EXPECT_TRUE(PlacedTransformList::Items().empty());
    EXPECT_FALSE(AreaDefinitions::FindSceneObjectAt(area->EventTriggers[0]));
}

}  // namespace
}  // namespace orvane
