/*
 * Exercises the store that keeps a counter and a longer-lived total per name, along with several
 * sets of marks and a list of pending increments. Ordinary changes move counter and total
 * together, raw sets touch the counter alone, and pending marks take effect when committed. The
 * later tests take the store through save data and rollback snapshots, where order, blank names,
 * duplicates and the limits of the integer range matter.
 */
#include "foundation/state/FlagStore.h"

#include "engine/core/Debug.h"
#include "masterdata/tables/QuestEventlist.h"
#include "save/format/RollbackDataT.h"
#include "src/masterdata/tables8/Fixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvane {
namespace {

using engine::Debug;
using engine::LogType;

// Copies the entries in the map's own order, so comparisons check order as well as content.
std::vector<std::pair<std::string, std::int32_t>> Entries(const FlagStore::CounterMap& map) {
  return {map.begin(), map.end()};
}

TEST(FlagStoreTest, SetCountMovesTheTotalByTheSameDifferenceUnlessRaw) {
  struct Case {
    std::int32_t counter, total, value;
    bool raw;
    std::int32_t wantTotal;
  };
  // In the first case the counter goes from 2 to 5, so the total moves by 3 from 10 to 13. In the
  // second it drops by 3, which would take the total from 1 to -2, so it stops at 0. The raw case
  // leaves the total at 10.
  for (const Case c : {Case{2, 10, 5, false, 13}, Case{8, 1, 5, false, 0}, Case{2, 10, 5, true, 10}}) {
    FlagStore flags;
    // The raw set plants the counter without touching the total, which is then set on its own.
    flags.SetCount("n", c.counter, true);
    flags.SetTotal("n", c.total);
    flags.SetCount("n", c.value, c.raw);
    EXPECT_EQ(flags.GetCount("n", false), c.value);
    EXPECT_EQ(flags.GetTotal("n"), c.wantTotal) << c.counter << "/" << c.total << " raw " << c.raw;
  }
  // A name without a counter starts from 0, so the whole 4 goes to the total.
  FlagStore fresh;
  fresh.SetCount("new", 4, false);
  EXPECT_EQ(fresh.GetTotal("new"), 4);
}

TEST(FlagStoreTest, BadSetArgumentsLogAndChangeNothing) {
  FlagStore flags;
  // Puts 3 in both maps, so a rejected call that still wrote something would show in either.
  flags.SetCount("n", 3, false);
  Debug::ClearCaptured();
  flags.SetCount("n", -1, false);
  flags.SetTotal("n", -2);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "-1"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "-2"));
  flags.SetCount("", 1, false);
  flags.SetTotal("", 1);
  EXPECT_TRUE(Debug::Contains(LogType::Error, FlagStore::MissingNameForSetText));
  EXPECT_EQ(Entries(flags.Counters), (decltype(Entries(flags.Counters)){{"n", 3}}));
  EXPECT_EQ(Entries(flags.TotalCounters), (decltype(Entries(flags.Counters)){{"n", 3}}));

  // Drops the errors from above, so the count of three below belongs to the three calls with an
  // empty name.
  Debug::ClearCaptured();
  EXPECT_EQ(flags.GetCount("", true), 0);
  EXPECT_FALSE(flags.IsSet(""));
  flags.AddMark("");
  EXPECT_TRUE(flags.Marks.empty());
  EXPECT_EQ(Debug::CountOf(LogType::Error), 3u);
  EXPECT_TRUE(Debug::Contains(LogType::Error, FlagStore::MissingNameText));
}

TEST(FlagStoreTest, IncrementCountsBothAndAddCountIgnoresNonPositive) {
  FlagStore flags;
  flags.Increment("a");
  flags.Increment("a");
  flags.IncrementTotal("a");
  flags.AddCount("a", 0);
  flags.AddCount("a", -3);
  // Two increments raise counter and total to 2, and IncrementTotal takes the total alone to 3;
  // the amounts 0 and -3 change neither.
  EXPECT_EQ(flags.GetCount("a", false), 2);
  EXPECT_EQ(flags.GetTotal("a"), 3);
  flags.Increment("");
  EXPECT_FALSE(flags.Counters.contains(""));
  EXPECT_EQ(flags.TotalCounters.at(""), 1) << "the total takes any name";
}

TEST(FlagStoreTest, GetCountFallsBackToPendingOnlyWithoutACounter) {
  FlagStore flags;
  flags.MarkPending("p", false);
  EXPECT_EQ(flags.GetCount("p", true), 1);
  EXPECT_EQ(flags.GetCount("p", false), 0);
  // A raw 0 still creates a counter, and its presence, not its value, hides the pending mark.
  flags.SetCount("p", 0, true);
  EXPECT_EQ(flags.GetCount("p", true), 0);
}

TEST(FlagStoreTest, CommitPendingAppliesOnceAndResetCommitsFirst) {
  FlagStore flags;
  // The second argument picks the target at commit: false raises counter and total, true raises
  // the total alone, so "t" ends with a total and no counter.
  flags.MarkPending("n", false);
  flags.MarkPending("n", false);
  flags.MarkPending("t", true);
  flags.CommitPending();
  EXPECT_EQ(flags.GetCount("n", false), 2);
  EXPECT_EQ(flags.GetTotal("n"), 2);
  EXPECT_FALSE(flags.HasCount("t"));
  EXPECT_EQ(flags.GetTotal("t"), 1);
  // The first commit used up the marks; had they stayed, this one would take the total to 4.
  flags.CommitPending();
  EXPECT_EQ(flags.GetTotal("n"), 2);

  flags.MarkPending("r", false);
  flags.AddMark("m");
  flags.AddIdMark(9);
  flags.AddSeenMark("s");
  // Commits "r" before emptying the counters, so its total of 1 survives. Seen marks survive too,
  // unlike the other marks and the id marks.
  flags.Reset();
  EXPECT_TRUE(flags.Counters.empty());
  EXPECT_TRUE(flags.Marks.empty());
  EXPECT_TRUE(flags.IdMarks.empty());
  EXPECT_EQ(flags.GetTotal("r"), 1);
  EXPECT_TRUE(flags.PendingCounters.empty());
  EXPECT_TRUE(flags.IsSet("s"));

  flags.MarkPending("x", false);
  // Unlike Reset, this drops the pending mark uncommitted, so "x" never gets a total.
  flags.ClearAll();
  EXPECT_FALSE(flags.HasTotal("x"));
  EXPECT_TRUE(flags.PendingCounters.empty());
}

TEST(FlagStoreTest, IsSetAndOrderedQueries) {
  FlagStore flags;
  EXPECT_EQ(flags.GetLastCounterKey(), std::nullopt);
  // With no counters there is nothing to remove, and the call must simply return.
  flags.RemoveLastCounter();
  flags.SetTotal("t", 1);
  flags.AddSeenMark("seen");
  // A total alone or a seen mark alone is enough for IsSet; neither name has a counter.
  EXPECT_TRUE(flags.IsSet("t"));
  EXPECT_TRUE(flags.IsSet("seen"));
  EXPECT_FALSE(flags.IsSet("other"));

  // "b" and "c" both hold 7, so the query has to pick the earlier one. Removing the last counter
  // and then "b" leaves no 7 behind.
  for (auto [name, v] : {std::pair{"a", 3}, {"b", 7}, {"c", 7}}) flags.SetCount(name, v, true);
  EXPECT_EQ(flags.GetFirstKeyWithValueSeven(), "b");
  EXPECT_EQ(flags.GetLastCounterKey(), "c");
  flags.RemoveLastCounter();
  EXPECT_EQ(flags.GetLastCounterKey(), "b");
  flags.Remove("b");
  EXPECT_EQ(flags.GetFirstKeyWithValueSeven(), std::nullopt);
  EXPECT_FALSE(flags.HasTotal("b"));
}

TEST(FlagStoreTest, ImportSkipsBlankNamesAndExportWritesInOrder) {
  GameSaveData save(0);
  // The absent, blank and empty names are dropped. The second "a" overwrites 1 with 9 but keeps
  // the first one's place.
  save.FlagCounters = std::vector<IntFlagT>{{"a", 1}, {std::nullopt, 5}, {" \t", 6}, {"", 7}, {"b", 2}, {"a", 9}};
  save.SecondaryFlagCounters = std::vector<IntFlagT>{{"a", 4}};
  save.FlagStringSetA = std::vector<std::string>{"seen"};
  save.FlagStringSetB = std::vector<std::string>{"m2", "m1"};
  save.FlagIdSet = std::vector<std::int64_t>{5, 3};
  FlagStore flags;
  // Planted so that the import can be seen to discard pending marks.
  flags.MarkPending("p", false);
  flags.Import(save);
  EXPECT_EQ(Entries(flags.Counters), (decltype(Entries(flags.Counters)){{"a", 9}, {"b", 2}}));
  EXPECT_EQ(flags.GetTotal("a"), 4);
  EXPECT_TRUE(flags.IsSet("seen"));
  EXPECT_TRUE(flags.HasMark("m1"));
  EXPECT_TRUE(flags.HasIdMark(3));
  EXPECT_TRUE(flags.PendingCounters.empty());

  GameSaveData out(1);
  // Added after the import, so it must be exported last, behind "m2" and "m1", and not in sorted
  // order.
  flags.AddMark("m0");
  flags.Export(out);
  EXPECT_EQ(out.FlagCounters, (std::vector<IntFlagT>{{"a", 9}, {"b", 2}}));
  EXPECT_EQ(out.SecondaryFlagCounters, (std::vector<IntFlagT>{{"a", 4}}));
  EXPECT_EQ(out.FlagStringSetB, (std::vector<std::string>{"m2", "m1", "m0"}));
  EXPECT_EQ(out.FlagIdSet, (std::vector<std::int64_t>{5, 3}));
  EXPECT_TRUE(!out.FlagStringSetA || out.FlagStringSetA->empty()) << "seen marks are not written back";

  // Works on the save, not the store, and leaves every list present but empty, which is why the
  // optionals can be dereferenced below.
  FlagStore::ClearSaveLists(save);
  EXPECT_TRUE(save.FlagCounters->empty() && save.SecondaryFlagCounters->empty() && save.FlagStringSetA->empty() &&
              save.FlagStringSetB->empty() && save.FlagIdSet->empty());
}

// A name of Unicode white space alone is as blank as one of ASCII spaces.
TEST(FlagStoreTest, ImportSkipsNamesOfUnicodeWhiteSpace) {
  GameSaveData save(0);
  save.FlagCounters = std::vector<IntFlagT>{{"\u3000", 1},       {"\u00A0", 2}, {"\u2028 \u205F", 3},
                                            {"\u200B", 4},       {"x\u3000", 5}, {"\xC2", 6},
                                            {"\xC2\x85\t", 7}};
  FlagStore flags;
  flags.Import(save);
  EXPECT_EQ(Entries(flags.Counters), (decltype(Entries(flags.Counters)){{"\u200B", 4}, {"x\u3000", 5}, {"\xC2", 6}}))
      << "a zero-width space and a broken sequence are not white space";
}

// Counts read from a save may sit at the top of the range: they stay there instead of wrapping.
TEST(FlagStoreTest, CountersAndTotalsStopAtTheTopOfTheIntRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  GameSaveData save(0);
  save.FlagCounters = std::vector<IntFlagT>{{"a", kMax}, {"p", kMax}};
  // "b" starts one short of the top, so its first increment reaches the limit and the second must
  // hold there. "p" and "t" test the same limit through the commit, and "t" has a total only.
  save.SecondaryFlagCounters = std::vector<IntFlagT>{{"a", kMax}, {"b", kMax - 1}, {"p", kMax}, {"t", kMax}};
  FlagStore flags;
  flags.Import(save);
  flags.Increment("a");
  flags.IncrementTotal("b");
  flags.IncrementTotal("b");
  flags.MarkPending("p", false);
  flags.MarkPending("t", true);
  flags.CommitPending();
  for (const char* name : {"a", "p"}) EXPECT_EQ(flags.GetCount(name, false), kMax) << name;
  for (const char* name : {"a", "b", "p", "t"}) EXPECT_EQ(flags.GetTotal(name), kMax) << name;

  // 2,000,000,000 + 2,000,000,000 is beyond the range, not below 0.
  flags.SetTotal("n", 2000000000);
  // The counter starts from 0, so the difference added to the total is the full 2,000,000,000.
  flags.SetCount("n", 2000000000, false);
  EXPECT_EQ(flags.GetCount("n", false), 2000000000);
  EXPECT_EQ(flags.GetTotal("n"), kMax);
}

TEST(FlagStoreTest, ImportOfAnEmptySaveEmptiesTheStore) {
  GameSaveData save(0);
  // An absent list is read as an empty one, and since an import replaces instead of merging, the
  // values set below must go.
  save.FlagCounters.reset();
  save.FlagIdSet.reset();
  FlagStore flags;
  flags.SetCount("a", 1, false);
  flags.AddIdMark(1);
  flags.Import(save);
  EXPECT_TRUE(flags.Counters.empty());
  EXPECT_TRUE(flags.TotalCounters.empty());
  EXPECT_TRUE(flags.IdMarks.empty());
}

TEST(FlagStoreTest, RollbackTotalsRoundTrip) {
  FlagStore flags;
  flags.SetTotal("x", 2);
  flags.SetTotal("y", 5);
  RollbackDataT snapshot;
  flags.SaveTotalsToRollback(snapshot);
  flags.SetTotal("x", 9);
  flags.SetTotal("z", 1);
  // Loading replaces the totals: "x" returns from 9 to 2, and "z", added after the snapshot,
  // disappears.
  flags.LoadTotalsFromRollback(snapshot);
  EXPECT_EQ(Entries(flags.TotalCounters), (decltype(Entries(flags.Counters)){{"x", 2}, {"y", 5}}));
}

TEST(FlagStoreTest, CopyQuestEventCountersWithoutStepsKeepsOnlyTheStepCounter) {
  FlagStore flags;
  flags.SetCount(FlagStore::QuestEventStepName, 4, true);
  flags.SetCount("q1", 2, true);
  RollbackDataT snapshot;
  snapshot.IntFlags = std::vector<IntFlagT>{};
  const std::vector<std::int32_t> quests{1};
  flags.CopyQuestEventCounters(snapshot, quests, {});
  // The step entry is written as 1 although its counter is 4, and "q1" is left out because no step
  // row names it.
  EXPECT_EQ(snapshot.IntFlags, (std::vector<IntFlagT>{{std::string(FlagStore::QuestEventStepName), 1}}));
}

TEST(FlagStoreTest, CopyQuestEventCountersAddsTheQuestsStepCountersInCounterOrder) {
  auto step = [](std::int32_t id, std::int32_t quest, const char* flag) {
    t8::Native<QuestEventlist> s;
    s.Id = id;
    s.QuestId = quest;
    s.FlagName = flag;
    return s;
  };
  // Quests 1 and 3 select "s2", "s1" and "s3", while "other" belongs to quest 2. The snapshot
  // already has "s3", which keeps its 9 and is not added again with 3. The new entries follow the
  // order of the counters, so "s1" precedes "s2" although the rows list them the other way round.
  const auto steps = t8::Rows<QuestEventlist>({step(1, 1, "s2"), step(2, 1, "s1"), step(3, 2, "other"), step(4, 3, "s3")});
  FlagStore flags;
  for (auto [name, v] : {std::pair{"s1", 1}, {"other", 4}, {"s2", 2}, {"s3", 3}}) flags.SetCount(name, v, true);
  RollbackDataT snapshot;
  snapshot.IntFlags = std::vector<IntFlagT>{{"s3", 9}};
  const std::vector<std::int32_t> quests{1, 3};
  flags.CopyQuestEventCounters(snapshot, quests, steps);
  EXPECT_EQ(snapshot.IntFlags, (std::vector<IntFlagT>{{"s3", 9}, {"s1", 1}, {"s2", 2}}));
}

}  // namespace
}  // namespace orvane
