/*
 * Follows ids through IdCollection: registering puts them in the active and accepted lists,
 * clearing moves them out of active, and archiving collects the cleared ones. The tests also check
 * which calls publish events, and that the lists survive a save and the archive a rollback
 * snapshot. The bool argument of Register and MarkCleared decides whether subscribers are told.
 */
#include "foundation/state/IdCollection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane {
namespace {

using Ids = std::vector<std::int32_t>;

TEST(IdCollectionTest, RegisterKeepsOneEntryAndPublishesEachTime) {
  IdCollection quests;
  Ids published;
  auto sub = quests.RegisteredEvents().Subscribe([&](std::int32_t n) { published.push_back(n); });
  quests.Register(5, true);
  // A repeated id adds no second entry to either list but is published again, hence 5 twice below.
  quests.Register(5, true);
  quests.Register(6, false);
  EXPECT_EQ(quests.ActiveIds(), (Ids{5, 6}));
  EXPECT_EQ(quests.AcceptedIds(), (Ids{5, 6}));
  EXPECT_EQ(published, (Ids{5, 5}));
}

TEST(IdCollectionTest, ClearingMovesFromActiveAndTwiceThrowsWithoutChange) {
  IdCollection quests;
  Ids cleared;
  auto sub = quests.ClearedEvents().Subscribe([&](std::int32_t n) { cleared.push_back(n); });
  quests.Register(5, false);
  quests.MarkCleared(5, true);
  EXPECT_FALSE(quests.IsActive(5));
  EXPECT_TRUE(quests.IsCleared(5));
  // The second call must throw before it changes or publishes anything, so both lists below still
  // hold a single 5.
  EXPECT_THROW(quests.MarkCleared(5, true), std::out_of_range);
  EXPECT_EQ(quests.ClearedIds(), (Ids{5}));
  EXPECT_EQ(cleared, (Ids{5}));
}

TEST(IdCollectionTest, GivingUpRemovesFromActiveAndAccepted) {
  IdCollection quests;
  quests.Register(5, false);
  quests.RemoveActive(5);
  quests.RemoveAccepted(5);
  // 9 was not registered; removing an id that is absent does nothing.
  quests.RemoveAccepted(9);
  EXPECT_FALSE(quests.IsActive(5));
  EXPECT_FALSE(quests.IsAccepted(5));
  EXPECT_FALSE(quests.IsCleared(5));
}

TEST(IdCollectionTest, ArchiveSaveLoadAndRollback) {
  IdCollection quests;
  for (int n : {1, 2, 3}) quests.Register(n, false);
  quests.MarkCleared(1, false);
  quests.ArchiveCleared();
  quests.Register(1, false);
  quests.MarkCleared(1, false);
  // The archive keeps repeats, so 1, cleared in two rounds, stands there twice. Archiving also
  // empties the active list, dropping 2 and 3, which were not cleared.
  quests.ArchiveCleared();
  EXPECT_EQ(quests.ArchivedIds(), (Ids{1, 1}));
  EXPECT_TRUE(quests.ActiveIds().empty());
  quests.Register(4, false);

  GameSaveData save(0);
  quests.SaveTo(save);
  EXPECT_EQ(save.CollectionListA, (Ids{4}));
  // Accepted ids outlive clearing and archiving, and registering 1 again added no second entry.
  EXPECT_EQ(save.CollectionListC, (Ids{1, 2, 3, 4}));
  EXPECT_EQ(save.CollectionListD, (Ids{1, 1}));

  RollbackDataT snapshot;
  quests.SaveArchiveToRollback(snapshot);
  IdCollection loaded;
  loaded.LoadFrom(save);
  EXPECT_EQ(loaded.AcceptedIds(), quests.AcceptedIds());
  // Empties the lists, so the archived 1 found below must come from the snapshot and not from the
  // save.
  loaded.ClearAll();
  EXPECT_TRUE(loaded.AcceptedIds().empty() && loaded.ArchivedIds().empty());
  loaded.LoadArchiveFromRollback(snapshot);
  EXPECT_TRUE(loaded.IsArchived(1));

  // A snapshot read from a save that lacks the fourth list: the archive loads empty.
  RollbackDataT withoutFourth;
  withoutFourth.IdList = std::vector<std::int32_t>{7};
  ASSERT_FALSE(withoutFourth.ExtraIdList);
  EXPECT_NO_THROW(loaded.LoadArchiveFromRollback(withoutFourth));
  // The archive held 1 before this load, so an absent list replaces it with nothing instead of
  // leaving it as it was.
  EXPECT_TRUE(loaded.ArchivedIds().empty());
  EXPECT_FALSE(withoutFourth.ExtraIdList) << "the snapshot is only read";
}

}  // namespace
}  // namespace orvane
