// The characters events leave on a map: one entry per character, the first kept; removals of an id
// not listed change nothing; the save keeps copies of the list both ways.
#include "field/area/PersistentEventCharacterRegistry.h"

#include <gtest/gtest.h>

namespace orvane {
namespace persistent_registry_test {

PersistentEventCharacterT Entry(int32_t map, int64_t id, float x) {
    PersistentEventCharacterT e;
    e.MapId = map, e.CharaId = id, e.PositionX = x;
    return e;
}

TEST(PersistentEventCharacterRegistryTest, AnIdListedAlreadyKeepsItsFirstEntryAndRemovingAnUnlistedIdChangesNothing) {
    PersistentEventCharacterRegistry::Clear();
    PersistentEventCharacterRegistry::Add(Entry(1, 100, 1.0f));
    PersistentEventCharacterRegistry::Add(Entry(3, 200, 2.0f));
    PersistentEventCharacterRegistry::Add(Entry(3, 100, 9.0f));
    ASSERT_EQ(PersistentEventCharacterRegistry::Entries.size(), 2u);
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries[0].MapId, 1);
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries[0].PositionX, 1.0f);

    PersistentEventCharacterRegistry::Remove(300);
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries.size(), 2u);
    PersistentEventCharacterRegistry::Remove(100);
    ASSERT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u);
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries[0].CharaId, 200);
    PersistentEventCharacterRegistry::Add(Entry(1, 100, 5.0f));
    EXPECT_EQ(PersistentEventCharacterRegistry::Entries.back().PositionX, 5.0f) << "removed, then added anew";
}

}  // namespace persistent_registry_test
}  // namespace orvane
