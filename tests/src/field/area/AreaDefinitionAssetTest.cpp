#include "field/area/AreaDefinitionAsset.h"

#include "event/EventScriptAsset.h"
#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane {
namespace {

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
        auto area = Load(fields);
        ASSERT_TRUE(area) << fields;
        EXPECT_FALSE(area->EventEntries.has_value()) << fields;
    }
    auto empty = Load(R"({"EventEntries": []})");
    ASSERT_TRUE(empty && empty->EventEntries);
    EXPECT_TRUE(empty->EventEntries->empty());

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
    entry.Availability = {AvailabilityRow{{true, true, true}}};
    entry.Conditions = {AreaEventCondition{}};
    return entry;
}

// A condition with one key list filled in.
AreaEventCondition With(Keys AreaEventCondition::*list, Keys keys) {
    AreaEventCondition condition;
    condition.*list = std::move(keys);
    return condition;
}

class AreaQueries : public ::testing::Test {
protected:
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
    for (const Case& c : cases) {
        EXPECT_EQ(c.condition.RequirementsMet(), c.met) << c.what;
        EXPECT_EQ(c.condition.NotBlocked(), c.open) << c.what;
    }

    AreaEventEntry entry;
    EXPECT_TRUE(entry.FirstRequiredSet());
    EXPECT_FALSE(entry.FirstBlockingSet());
    entry.RequiredCounters = {"met", "none"};
    entry.BlockingCounters = {"none", "met"};
    EXPECT_TRUE(entry.FirstRequiredSet());
    EXPECT_FALSE(entry.FirstBlockingSet()) << "keys after the first are never read";
    entry.RequiredCounters = {"none", "met"};
    entry.BlockingCounters = {"met"};
    EXPECT_FALSE(entry.FirstRequiredSet());
    EXPECT_TRUE(entry.FirstBlockingSet());
}

TEST_F(AreaQueries, AvailabilityOfAnEventPoint) {
    EXPECT_TRUE(EventScriptAsset::IsPatternName("EV012"));
    EXPECT_TRUE(EventScriptAsset::IsPatternName("EV012_3"));
    EXPECT_FALSE(EventScriptAsset::IsPatternName("EV012x"));
    EXPECT_FALSE(EventScriptAsset::IsPatternName("Opening"));

    AreaEventEntry entry = Entry("EV1");
    entry.Availability = {AvailabilityRow{{true, false}}, AvailabilityRow{{false, true}}};
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "1";
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, true)) << "column 0 + 1 is closed";
    GameState::MilestoneLevel = 2;
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, true));
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "one";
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
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    entry.Conditions.push_back(AreaEventCondition{});
    EXPECT_TRUE(AreaDefinitionAsset::IsEntryAvailable(entry, false));
    entry.Conditions.clear();
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false));

    entry.Script = {};
    EXPECT_FALSE(AreaDefinitionAsset::IsEntryAvailable(entry, false)) << "no script";

    // A table that does not cover the level or the column ends the query with an error.
    AreaEventEntry shortTable = Entry("EV2");
    GameState::MilestoneLevel = 2;
    EXPECT_THROW(AreaDefinitionAsset::IsEntryAvailable(shortTable, false), std::out_of_range);
    GameState::MilestoneLevel = 1;
    GameState::PhaseCount = 3;
    EXPECT_THROW(AreaDefinitionAsset::IsEntryAvailable(shortTable, false), std::out_of_range);
    GameState::PhaseCount = 0;
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "-1";
    EXPECT_THROW(AreaDefinitionAsset::IsEntryAvailable(shortTable, true), std::out_of_range);
}

TEST_F(AreaQueries, MarkedEventsAheadAndNumberedEventsDone) {
    auto area = engine::ScriptableObject::CreateInstance<AreaDefinitionAsset>();
    EXPECT_FALSE(area->AnyMarkedEventAvailable());
    EXPECT_TRUE(area->AllNumberedEventsFlagged()) << "no entries";

    // Ahead: only story events (or those marked as such) count, at the next chart column.
    AreaEventEntry plain = Entry("Chat");
    AreaEventEntry story = Entry("EV7");
    story.Availability = {AvailabilityRow{{true, false}}};
    area->EventEntries = std::vector<AreaEventEntry>{plain, story};
    GameState::TextTableA[AreaDefinitionAsset::ChartOffsetSetting] = "1";
    EXPECT_FALSE(area->AnyMarkedEventAvailable()) << "the story event is closed one step ahead";
    (*area->EventEntries)[1].Availability = {AvailabilityRow{{false, true}}};
    EXPECT_TRUE(area->AnyMarkedEventAvailable());
    (*area->EventEntries)[1].Script = {};
    EXPECT_FALSE(area->AnyMarkedEventAvailable()) << "an entry without its script is skipped";
    (*area->EventEntries)[0].Script->PatternOverride = true;
    EXPECT_TRUE(area->AnyMarkedEventAvailable()) << "marked as a story event";

    // Done: numbered events that could fire now must all have their flag set.
    GameState::TextTableA.clear();
    AreaEventEntry open = Entry("12");
    AreaEventEntry done = Entry(" 13", true);
    AreaEventEntry blocked = Entry("14");
    blocked.BlockingCounters = {"met"};
    AreaEventEntry closed = Entry("15");
    closed.Availability = {AvailabilityRow{{false}}};
    area->EventEntries = std::vector<AreaEventEntry>{Entry("Chat"), done, blocked, closed};
    EXPECT_TRUE(area->AllNumberedEventsFlagged());
    area->EventEntries->push_back(open);
    EXPECT_FALSE(area->AllNumberedEventsFlagged());
    area->EventEntries->back().RequiredCounters = {"none"};
    EXPECT_TRUE(area->AllNumberedEventsFlagged()) << "its first required key is not counted";
}

}  // namespace
}  // namespace orvane
