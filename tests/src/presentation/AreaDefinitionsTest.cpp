/*
 * Builds area definitions in memory and checks their flag rules, numbered script names, look-ups
 * by the current objective and the sizing of placed volumes. Flags and the objective's name live
 * in the global GameState. The fixture resets the flags before each test and counts "a" and "b",
 * while the look-up test sets the objective's name itself before each round.
 */
#include "presentation/AreaDefinitions.h"

#include "foundation/gamestate/GameState.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using engine::Ref;
using Flags = std::vector<std::string>;

// The asset's name is all these tests need: look-ups compare it with the objective's name, and the
// numbered check parses it.
Ref<EventScriptAsset> Script(const std::string& name) {
    auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    script->SetName(name);
    return script;
}

class AreaDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::Flags.Reset();
        GameState::Flags.SetCount("a", 1, true);
        GameState::Flags.SetCount("b", 2, true);
        // "z" is never counted.
    }
};

struct FlagCase {
    Flags AnyOf, Further, AllOf, AllOf2, NoneOf, NoneOf2;
    bool Available, Clear;
};

// A trigger is available when every all-of flag is counted and, if the any-of list is not empty,
// at least one of its flags is. It is clear when no any-of and no none-of flag is counted. So
// {"z", "a"} as any-of is available through "a", and the same "a" makes it not clear.
TEST_F(AreaDefinitionsTest, AvailabilityAndClearanceOverFlagLists) {
    // The columns follow the field order of FlagCase: any-of, further, the two all-of lists, the
    // two none-of lists, then the two expected results.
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
    // The whole name must be a number whose log10 is below 7: 1000000 gives 6 and passes, 10000000
    // gives 7 and fails. 0 and -5 have no finite logarithm and still count.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"123", true},     {"0", true},        {"-5", true},     {"999999", true},
        {"1000000", true}, {"9999999", false},  // log10 in single precision rounds up to 7
        {"10000000", false}, {"Opening", false}, {"12a", false}, {"", false},
    };
    for (const auto& [name, expected] : cases) {
        auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
        area->EventTriggers.push_back(AreaEventTrigger{});  // no script: skipped
        AreaEventTrigger trigger;
        trigger.Script = Script(name);
        area->EventTriggers.push_back(trigger);
        EXPECT_EQ(area->HasNumberedScript(), expected) << '"' << name << '"';
    }
}

TEST_F(AreaDefinitionsTest, LookUpsByTheEventKey) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    // Entry 0 of the first group has no script: the search logs it, goes on past "Gate" and finds
    // "Well" in the group of value 9.
    area->ScriptGroups = {AreaScriptGroup{{}, {}, {}, 7, {AreaScriptGroupEntry{}, AreaScriptGroupEntry{Script("Gate")}}},
                          AreaScriptGroup{{}, {}, {}, 9, {AreaScriptGroupEntry{Script("Well")}}}};
    AreaEventTrigger zero;
    zero.Script = Script("Well");
    AreaEventTrigger valued = zero;
    valued.Value = 4;
    area->EventTriggers = {AreaEventTrigger{}, zero, valued};
    area->SpawnRecords = {{1, {1, 0, 0}, {}, {}}, {2, {2, 0, 0}, {}, {}}, {1, {3, 0, 0}, {}, {}}};

    engine::Debug::ClearCaptured();
    GameState::ObjectiveTargetName.SetValue("Well");
    EXPECT_EQ(area->GetTargetGroupValue(), 9);
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "group 0 entry 0 has no event script"));
    EXPECT_EQ(area->GetTargetTriggerValue(), 4) << "a trigger of value 0 is passed over";
    // This look-up ignores the value, so it stops at the first trigger named "Well", one before
    // the trigger that gave 4.
    EXPECT_EQ(area->FindTargetTrigger(), &area->EventTriggers[1]);
    GameState::ObjectiveTargetName.SetValue("Nothing");
    EXPECT_EQ(area->GetTargetGroupValue(), -1);
    EXPECT_EQ(area->GetTargetTriggerValue(), -1);
    EXPECT_EQ(area->FindTargetTrigger(), nullptr);

    // Two records share the key 1; both are returned in list order, and the record of key 2
    // between them is left out.
    const auto positions = area->FindPositions({1});
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[1], engine::Vector3(3, 0, 0));
}

TEST_F(AreaDefinitionsTest, APlacedTriggerWithoutAVolumeRecordKeepsItsOwnSize) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitions>();
    // One record for two placed volumes: records go to volumes by order of placing, so the second
    // volume finds none.
    area->Volumes = {AreaVolumeRecord{{}, {}, {2, 3, 4}, 0.5f}};
    std::vector<Ref<AreaVolume>> volumes;
    for (int i = 0; i < 2; ++i) {
        auto object = engine::GameObject::Create("Trigger" + std::to_string(i));
        auto volume = object->AddComponent<AreaVolume>();
        // Set before AddPlaced, which writes the record's size into this collider.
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

}  // namespace
}  // namespace orvane
