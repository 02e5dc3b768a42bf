// Affection stays within 0..100 per character: the changes' bounds, the high test, and what a save
// brings back, entries the master table lacks included.
#include "gameplay/AffectionStore.h"

#include "foundation/state/GameState.h"
#include "src/masterdata/tables9/Fixture.h"
#include "support/GameStateFixture.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace orvane {
namespace affection_store_test {

// Characters 7 (starting at 20) and 3 (starting at 40).
void MasterEntries(t9::Tables& tables) {
    // Character 7 stands before 3, so the vectors compared below show that entries follow the
    // table's order and not the order of ids.
    tables.Add("AffectionData", R"([{"CharaId": 7, "InitialValue": 20}, {"CharaId": 3, "InitialValue": 40}])");
    tables.Host();
}

TEST(AffectionStoreTest, AChangeStaysWithinItsBoundsAndAnswersTheEntry) {
    // start, delta, result
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {95, 10, 100}, {5, -10, 0}, {0, 0, 0}, {50, -1, 49}, {150, 0, 100}, {-20, 0, 0},
        {100, 2147483647, 100}, {0, -2147483647 - 1, 0},
    };
    // Each round replaces the whole store with one entry. 95 + 10 = 105 is cut to 100 and 5 - 10 =
    // -5 is raised to 0; the starts 150 and -20 are pulled into range although the delta is 0. The
    // last two rows use the largest and smallest 32-bit deltas: 100 + 2147483647 does not fit 32
    // bits, and the answer must still be 100.
    for (const auto& [start, delta, result] : cases) {
        AffectionStore::Entries = {AffectionT{7, start}};
        AffectionT* entry = AffectionStore::AddAffection(7, delta);
        // The pointer returned is the stored entry itself, so a caller reads and changes the store
        // through it.
        ASSERT_EQ(entry, AffectionStore::Find(7));
        EXPECT_EQ(entry->Value, result) << start << " + " << delta;
    }
    // The log is counted below, so earlier messages have to go first.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(AffectionStore::AddAffection(8, 5), nullptr);
    ASSERT_EQ(engine::Debug::Captured().size(), 1u);
    EXPECT_EQ(engine::Debug::Captured()[0].message,
              std::string(AffectionStore::MissingEntryLog) + "8" + AffectionStore::MissingEntryLogEnd);
    // 0 is what the last case of the loop left behind.
    EXPECT_EQ(AffectionStore::Find(7)->Value, 0) << "nothing else changed";
}

TEST(AffectionStoreTest, HighMeansFiftyAndAbove) {
    AffectionStore::Entries = {AffectionT{1, 49}, AffectionT{2, 50}};
    EXPECT_FALSE(AffectionStore::IsHigh(1));
    EXPECT_TRUE(AffectionStore::IsHigh(2));
    EXPECT_FALSE(AffectionStore::IsHigh(3)) << "no entry";
}

TEST(AffectionStoreTest, ASaveOnlyEntryFollowsTheMasterOnesAndASavedValueIsClampedByTheNextChange) {
    t9::Tables tables;
    MasterEntries(tables);
    GameSaveData save(0);
    // Character 3 has a master entry and is overwritten in its place; 11 has none and is appended.
    save.Affections = std::vector<AffectionT>{{3, 150}, {11, 5}};
    AffectionStore::LoadFromSave(save);
    EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 20}, {3, 150}, {11, 5}})) << "taken as saved";
    // A delta of 0 is enough to bring the saved 150 down to 100.
    EXPECT_EQ(AffectionStore::AddAffection(3, 0)->Value, 100);
    EXPECT_EQ(AffectionStore::AddAffection(11, 7)->Value, 12) << "a save-only character can change";
}

TEST(AffectionStoreTest, ASaveExportedInThisRunLoadsBackItsValues) {
    gstest::ResetGameState();
    t9::Tables tables;
    MasterEntries(tables);
    AffectionStore::Reset();
    AffectionStore::AddAffection(7, 30);
    GameSaveData save(0);
    // The export stands between two changes: 20 + 30 = 50 is saved, then 50 - 45 = 5 stays in the
    // store, so the 50 expected at the end can only come from the save.
    GameState::Export(save, 1, engine::Vector3(0.0f, 0.0f, 0.0f));
    AffectionStore::AddAffection(7, -45);
    // The export holds its own copy: the load's reset of the store cannot empty it.
    AffectionStore::LoadFromSave(save);
    EXPECT_EQ(AffectionStore::Entries, (std::vector<AffectionT>{{7, 50}, {3, 40}}));
}

}  // namespace affection_store_test
}  // namespace orvane
