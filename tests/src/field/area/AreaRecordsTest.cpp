/*
 * These tests exercise the records that describe an area: who and what is placed there, when each
 * is available, and the conditions on its events. Most build a record in memory, query it and
 * compare the answers, while the last writes a JSON asset to a temporary file and reads it back
 * through the engine's loader. The availability and flag-list tests also depend on process-wide
 * state, the game's flags and the captured debug log, which the fixture resets before each test.
 */
#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/PlacedCharacterEntry.h"
#include "field/area/PlacedObjectEntry.h"
#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "engine/content/AssetFiles.h"

#include "support/Expectations.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace area_records_test {

using namespace orvane;
using Keys = std::vector<std::string>;

class AreaRecords : public ::testing::Test {
protected:
    // Flags and the captured log outlive a test, so both are cleared first and the two keys are
    // then set afresh. The flag-list cases rely on the difference between them: "met" satisfies
    // counter and total checks, "seen" only total checks, and "none" is never set.
    void SetUp() override {
        GameState::Flags.ClearAll();
        engine::Debug::ClearCaptured();
        GameState::Flags.SetCount("met", 1, false);  // counted, and a total too
        GameState::Flags.SetTotal("seen", 1);        // a total only
    }
};

// Levels count from 1 and columns from 0: (2, 1) reads the second row's second value, true, while
// (2, 0) reads false. A lookup beyond the table returns false and logs an error, so it differs
// from a stored false only in the log.
TEST_F(AreaRecords, AvailabilityOutsideTheTableIsLoggedAndRefused) {
    // Two levels; the first has five columns.
    const std::vector<AvailabilityRow> table{AvailabilityRow({true, false, false, false, true}),
                                             AvailabilityRow({false, true})};
    PlacedCharacterEntry character;
    character.CharacterId = 4711;
    character.Availability = table;
    PlacedObjectEntry object;
    object.Id = 82;
    object.Availability = table;
    AreaEventEntry event;
    event.Script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
    event.Script->SetName("EV5");
    event.Availability = table;
    // Pairs a lookup with the text its errors must contain: the id for a character or an object,
    // the script's name for an event. The lambdas capture the records by reference, so they must
    // not outlive this test body.
    struct Record {
        const char* who;
        std::function<bool(int32_t, int32_t)> available;
    };
    const std::vector<Record> records{
        {"4711", [&](int32_t l, int32_t c) { return character.IsAvailable(l, c); }},
        {"82", [&](int32_t l, int32_t c) { return object.IsAvailable(l, c); }},
        {"EV5", [&](int32_t l, int32_t c) { return event.IsAvailable(l, c); }},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.who);
        engine::Debug::ClearCaptured();
        EXPECT_TRUE(r.available(1, 0));
        EXPECT_TRUE(r.available(1, 4));
        EXPECT_FALSE(r.available(2, 0));
        EXPECT_TRUE(r.available(2, 1));
        // The stored false at (2, 0) must not log anything; only lookups outside the table do.
        EXPECT_EQ(engine::Debug::Captured().size(), 0u);
        EXPECT_FALSE(r.available(3, 0)) << "no third row";
        EXPECT_EQ(support::Errors("has no row"), 1u);
        EXPECT_FALSE(r.available(1, 5)) << "no sixth column";
        EXPECT_FALSE(r.available(2, 2));
        EXPECT_EQ(support::Errors("has no column"), 2u);
        // The log is cleared once per record, so counts add up: one missing row plus two missing
        // columns gives three. This check stands before the last two calls because only their
        // result is tested, not whether they log.
        EXPECT_EQ(support::Errors(r.who), 3u) << "each error names the record";
        // Outside the callers' contract, refused all the same.
        EXPECT_FALSE(r.available(0, 0));
        EXPECT_FALSE(r.available(1, -1));
    }
}

// One matching key is enough in each of the four lists. An empty required list passes and an empty
// blocking list does not block, so an entry without lists is unrestricted. Counter lists look at
// counts and secondary lists at totals, which is why "seen" fails as a required counter but passes
// as a required secondary.
TEST_F(AreaRecords, APlacedCharactersFourFlagLists) {
    struct Case {
        const char* what;
        // A pointer to member lets the table name the list to fill; the same pointer later selects
        // the query to call.
        Keys PlacedCharacterEntry::*list;
        Keys keys;
        bool result;
    };
    using E = PlacedCharacterEntry;
    const std::vector<Case> cases{
        {"required counter, empty", &E::RequiredCounters, {}, true},
        {"required counter, one of them", &E::RequiredCounters, {"none", "met"}, true},
        {"required counter, a total only", &E::RequiredCounters, {"seen"}, false},
        {"blocking counter, empty", &E::BlockingCounters, {}, false},
        {"blocking counter, one of them", &E::BlockingCounters, {"none", "met"}, true},
        {"blocking counter, none", &E::BlockingCounters, {"seen", "none"}, false},
        {"required secondary, empty", &E::RequiredSecondary, {}, true},
        {"required secondary, one of them", &E::RequiredSecondary, {"none", "seen"}, true},
        {"required secondary, none", &E::RequiredSecondary, {"none"}, false},
        {"blocking secondary, empty", &E::BlockingSecondary, {}, false},
        {"blocking secondary, one of them", &E::BlockingSecondary, {"seen"}, true},
        {"blocking secondary, none", &E::BlockingSecondary, {"none", ""}, false},
    };
    for (const Case& c : cases) {
        PlacedCharacterEntry entry;
        entry.*c.list = c.keys;
        // The last branch takes whatever is left, so a case for a fifth list would call
        // HasBlockingSecondary unless a branch is added here.
        const bool result = c.list == &E::RequiredCounters    ? entry.HasRequiredCounter()
                            : c.list == &E::BlockingCounters  ? entry.HasBlockingCounter()
                            : c.list == &E::RequiredSecondary ? entry.HasRequiredSecondary()
                                                              : entry.HasBlockingSecondary();
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST_F(AreaRecords, ConditionEqualityComparesIdsAndListsButNotTheNameSet) {
    const AreaEventCondition a(7, 3, {"Mira"}, {"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"});
    EXPECT_TRUE(a.Equals(a));
    AreaEventCondition b(7, 3, {"Mira"}, {"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"});
    // Now b has its lookup set and a does not, so the equality below shows that this cached state
    // is ignored.
    EXPECT_TRUE(b.ContainsName("Mira"));  // builds b's name set only
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

    using Change = std::function<void(AreaEventCondition&)>;
    // Each change touches one member, so a member left out of Equals fails under its own label.
    // The two-key {"c", "c"} must differ from a one-key list, so repeated keys count.
    const std::vector<std::pair<const char*, Change>> changes{
        {"result id", [](AreaEventCondition& c) { c.ResultId = 8; }},
        {"character id", [](AreaEventCondition& c) { c.CharacterId = 4; }},
        {"names", [](AreaEventCondition& c) { c.Names.push_back("Kite"); }},
        {"any secondary", [](AreaEventCondition& c) { c.AnySecondary = {}; }},
        {"no secondary A", [](AreaEventCondition& c) { c.NoSecondaryA = {"x"}; }},
        {"all counters", [](AreaEventCondition& c) { c.AllCounters = {"c", "c"}; }},
        {"all secondary", [](AreaEventCondition& c) { c.AllSecondary = {"D"}; }},
        {"no counters", [](AreaEventCondition& c) { c.NoCounters = {"x"}; }},
        {"no secondary B", [](AreaEventCondition& c) { c.NoSecondaryB = {"x"}; }},
    };
    for (const auto& [what, change] : changes) {
        // Starting from a fresh copy of a keeps the changes from piling up and hiding one another.
        AreaEventCondition other = a;
        change(other);
        EXPECT_FALSE(a.Equals(other)) << what;
    }
    AreaEventCondition lists = a;
    lists.Names = {"Other"};
    // Unequal conditions may share a hash, and these two do: their names differ, so Equals must
    // still tell them apart.
    EXPECT_EQ(a.GetHashCode(), lists.GetHashCode()) << "the lists play no part in the hash";
    AreaEventCondition id = a;
    id.ResultId = 8;
    EXPECT_NE(a.GetHashCode(), id.GetHashCode());

    // The constructor copies the caller's lists in.
    Keys names{"Mira"};
    const AreaEventCondition copied(0, 0, names, {}, {}, {}, {}, {}, {});
    names.push_back("Kite");
    EXPECT_EQ(copied.Names, Keys{"Mira"});
}

// The first ContainsName call builds the lookup set from Names, and later calls answer from that
// set. Names must therefore be complete before the first query. The repeated "Mira" shows that
// duplicates are accepted.
TEST_F(AreaRecords, NameSetsAreFrozenAtTheirFirstUse) {
    AreaEventCondition condition;
    condition.Names = {"Mira", "Mira"};
    CharacterScriptEntry script;
    script.Names = {"Mira"};
    EXPECT_TRUE(condition.ContainsName("Mira"));
    EXPECT_TRUE(script.ContainsName("Mira"));
    condition.Names.push_back("Kite");
    script.Names.push_back("Kite");
    EXPECT_FALSE(condition.ContainsName("Kite")) << "names added after the first use are not seen";
    EXPECT_FALSE(script.ContainsName("Kite"));
}

// Copying duplicates the lists but shares the tree asset. The copy is changed after the
// comparisons, and the source must keep its original contents.
TEST_F(AreaRecords, ACopiedCharacterHasListsOfItsOwn) {
    PlacedCharacterEntry source(engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0), engine::Vector3(4, 5, 6), 31, 99,
                                true, {CharacterScriptEntry()}, {3, 1}, {});
    source.RequiredCounters = {"a"};
    source.BlockingCounters = {"b"};
    source.RequiredSecondary = {"c"};
    source.BlockingSecondary = {"d", "e"};
    source.Availability = {AvailabilityRow({true})};
    source.TreesByLevel = {BehaviorTreeSet()};
    source.DefaultTree = engine::ScriptableObject::CreateInstance<bt::ExternalBehaviorTree>();
    PlacedCharacterEntry copy(source);
    EXPECT_EQ(copy.Position, source.Position);
    EXPECT_EQ(copy.Extent, source.Extent);
    EXPECT_EQ(copy.Value64, 99u);
    EXPECT_TRUE(copy.Flag);
    EXPECT_EQ(copy.BlockingSecondary, source.BlockingSecondary);
    EXPECT_EQ(copy.VolumeIds, source.VolumeIds);
    EXPECT_EQ(copy.DefaultTree, source.DefaultTree) << "the tree is shared";
    copy.BlockingSecondary.push_back("f");
    copy.Scripts.clear();
    // This reaches one level deeper than the other changes: if the rows were shared, the source's
    // row would grow from one column to two.
    copy.Availability[0].Add(false);
    copy.TreesByLevel.clear();
    EXPECT_EQ(source.BlockingSecondary, (Keys{"d", "e"}));
    EXPECT_EQ(source.Scripts.size(), 1u);
    EXPECT_EQ(source.Availability[0].Columns.size(), 1u);
    EXPECT_EQ(source.TreesByLevel.size(), 1u);
}

// Wraps the given fields in an asset envelope, loads it through a temporary file and expects no
// problems. The process id keeps test processes running at the same time apart, but calls within
// one process reuse the same path, so they must not overlap.
std::shared_ptr<AreaDefinitionAsset> Load(const std::string& fields) {
    const auto file =
        std::filesystem::temp_directory_path() / ("orvane-area-records-" + std::to_string(::getpid()) + ".asset");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << R"({"type": "AreaDefinitionAsset", "name": "Village", "fields": )" + fields + "}";
    auto loaded = engine::AssetFiles::DataAsset(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(loaded.problems.empty()) << (loaded.problems.empty() ? "" : loaded.problems.front());
    // The cast gives null when the asset is missing or of another type, so callers have to check
    // the result before using it.
    return std::dynamic_pointer_cast<AreaDefinitionAsset>(loaded.asset);
}

// Feeds nested records through the loader and samples values at each depth. The size checks use
// ASSERT so that a missing entry ends the test before it is indexed.
TEST_F(AreaRecords, AnAreaLoadsEveryAuthoredList) {
    const auto area = Load(R"({
      "PlacedCharacters": [{"Position": [1, 0, 2], "Rotation": [0, 45, 0], "Extent": [1, 1, 1], "CharacterId": 31,
        "Value64": 5, "Flag": true, "Scripts": [{"Number": 2, "Names": ["Mira"], "IntList3": [7]}],
        "VolumeIds": [3, 1], "TreesByLevel": [{"Trees": [null]}], "RequiredCounters": ["a"],
        "BlockingSecondary": ["b"], "Availability": [{"Columns": [true]}]}],
      "PlacedObjects": [{"Position": [2, 0, 0], "Scale": [1, 2, 1], "Id": 82, "PrefabName": "Crate", "Value64": 9,
        "RequiredFlags": ["r"], "BlockingFlags": ["s"], "Attachment": "crate-1"}],
      "Volumes": [{"Id": 3, "Position": [0, 0, 4], "Rotation": [0, 90.7, 0], "Size": [2, 2, 2]}],
      "Boxes": [{"Position": [5, 0, 0], "Size": [1, 3, 1]}],
      "LightingStates": [0, 2]})");
    ASSERT_TRUE(area);
    ASSERT_EQ(area->PlacedCharacters.size(), 1u);
    const PlacedCharacterEntry& character = area->PlacedCharacters[0];
    EXPECT_EQ(character.CharacterId, 31);
    EXPECT_EQ(character.Value64, 5u);
    // The ids must keep their authored order, 3 before 1, and not come back sorted.
    EXPECT_EQ(character.VolumeIds, (std::vector<int32_t>{3, 1}));
    ASSERT_EQ(character.Scripts.size(), 1u);
    EXPECT_EQ(character.Scripts[0].Number, 2);
    EXPECT_EQ(character.Scripts[0].IntList3, std::vector<int32_t>{7});
    // The set holds a single null tree, yet it still counts as one level and the load reports no
    // problem.
    EXPECT_EQ(character.TreesByLevel.size(), 1u);
    EXPECT_EQ(character.BlockingSecondary, Keys{"b"});
    ASSERT_EQ(area->PlacedObjects.size(), 1u);
    EXPECT_EQ(area->PlacedObjects[0].PrefabName, "Crate");
    EXPECT_EQ(area->PlacedObjects[0].Attachment, "crate-1");
    EXPECT_EQ(area->PlacedObjects[0].BlockingFlags, Keys{"s"});
    ASSERT_EQ(area->Volumes.size(), 1u);
    EXPECT_EQ(area->Volumes[0].Id, 3);
    ASSERT_EQ(area->Boxes.size(), 1u);
    EXPECT_EQ(area->Boxes[0].Size, engine::Vector3(1, 3, 1));
    EXPECT_EQ(area->LightingStates, (std::vector<int32_t>{0, 2}));
    // The JSON leaves out these last three members, so they show the defaults: -1 for both cached
    // ids and an empty zone list.
    EXPECT_EQ(area->CachedCharacterId, -1);
    EXPECT_EQ(area->CachedResultId, -1);
    EXPECT_TRUE(area->Zones.empty());
}

}  // namespace area_records_test
