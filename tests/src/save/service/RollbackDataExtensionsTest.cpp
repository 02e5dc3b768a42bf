/*
 * Checks the helpers that fill, copy and restore rollback data, whose four lists can each be null
 * or empty. That difference matters throughout: the copying helpers throw on a null list, while
 * the adding ones create it. Set and copy operations replace the target's content, whereas adds
 * leave an existing entry alone. Restoring string flags merges into a table and lets a predicate
 * protect some of its keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Exceptions.h"
#include "save/RollbackDataExtensions.h"

namespace orvane {
namespace {

// Gives data with four empty lists, which Clone and the copying helpers accept, unlike a default
// RollbackDataT.
RollbackDataT Cleared() {
  RollbackDataT data;
  RollbackDataExtensions::Clear(data);
  return data;
}

TEST(RollbackDataExtensions, ClearMakesFourEmptyListsAndReadersNeedThem) {
  RollbackDataT data;
  EXPECT_THROW(RollbackDataExtensions::Clone(data), engine::NullReferenceException);
  std::vector<std::int32_t> ids{1};
  EXPECT_THROW(RollbackDataExtensions::CopyIdsTo(data, ids), engine::NullReferenceException);

  // Clear also has to discard content that is already there, so one list is filled first.
  data.IdList = std::vector<std::int32_t>{4};
  RollbackDataExtensions::Clear(data);
  EXPECT_EQ(data, (RollbackDataT{std::vector<std::int32_t>{}, std::vector<IntFlagT>{}, std::vector<StringFlagT>{},
                                 std::vector<std::int32_t>{}}));
}

// A repeated id is dropped, and a repeated flag name keeps its old value: "door" stays 1 when 2 is
// offered. Names are case-sensitive, so "Door" gets its own entry.
TEST(RollbackDataExtensions, AddsKeepOneEntryAndTheFirstValue) {
  RollbackDataT data;  // writers create their list
  RollbackDataExtensions::AddId(data, 5);
  RollbackDataExtensions::AddId(data, 5);
  RollbackDataExtensions::AddId(data, 6);
  EXPECT_EQ(data.IdList, (std::vector<std::int32_t>{5, 6}));

  RollbackDataExtensions::AddIntFlagIfMissing(data, "door", 1);
  RollbackDataExtensions::AddIntFlagIfMissing(data, "door", 2);
  RollbackDataExtensions::AddIntFlagIfMissing(data, "Door", 3);
  EXPECT_EQ(data.IntFlags, (std::vector<IntFlagT>{{"door", 1}, {"Door", 3}}));
}

TEST(RollbackDataExtensions, CloneHasItsOwnLists) {
  RollbackDataT source = Cleared();
  RollbackDataExtensions::SetIntFlags(source, tsl::ordered_map<std::string, std::int32_t>{{"b", 2}, {"a", 1}});
  RollbackDataExtensions::SetIdList(source, {3, 1});
  RollbackDataT clone = RollbackDataExtensions::Clone(source);
  EXPECT_EQ(clone, source);

  // Both kinds of change are tried on the clone, replacing a list and appending to one; a shared
  // list would show up in source.
  RollbackDataExtensions::SetIntFlags(clone, tsl::ordered_map<std::string, std::int32_t>{{"c", 3}});
  RollbackDataExtensions::AddId(clone, 9);
  EXPECT_EQ(source.IntFlags, (std::vector<IntFlagT>{{"b", 2}, {"a", 1}}));  // map order kept
  EXPECT_EQ(source.IdList, (std::vector<std::int32_t>{3, 1}));
}

TEST(RollbackDataExtensions, CopiesReplaceTheTargetsContent) {
  RollbackDataT data = Cleared();
  RollbackDataExtensions::SetIdList(data, {7, 8});
  RollbackDataExtensions::SetFourthList(data, {9});
  RollbackDataExtensions::SetIntFlags(data, std::map<std::string, std::int32_t>{{"x", 1}});
  // A list set from itself keeps its content.
  RollbackDataExtensions::SetIdList(data, *data.IdList);

  std::vector<std::int32_t> ids{1, 2, 3};
  RollbackDataExtensions::CopyIdsTo(data, ids);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{7, 8}));
  RollbackDataExtensions::CopyFourthListTo(data, ids);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{9}));

  tsl::ordered_map<std::string, std::int32_t> flags{{"old", 5}};
  RollbackDataExtensions::CopyIntFlagsTo(data, flags);
  EXPECT_EQ(flags, (tsl::ordered_map<std::string, std::int32_t>{{"x", 1}}));

  data.IntFlags->push_back({"x", 2});
  EXPECT_THROW(RollbackDataExtensions::CopyIntFlagsTo(data, flags), std::invalid_argument);
  EXPECT_EQ(flags.at("x"), 1);  // the first entry was added before the duplicate failed
}

// Keys the predicate rejects are removed first, leaving only keep.a. The entries are then written
// in order: name becomes "first", title is added again as "t", and the second name entry
// overwrites the value in place. Unlike CopyIntFlagsTo, a duplicate name is no error here.
TEST(RollbackDataExtensions, RestoreKeepsWhatTheKeepTestAcceptsAndLaterEntriesWin) {
  RollbackDataT data = Cleared();
  data.StringFlags = std::vector<StringFlagT>{{"name", "first"}, {"title", "t"}, {"name", "second"}};
  tsl::ordered_map<std::string, std::string> table{{"gone", "g"}, {"keep.a", "kept"}, {"title", "old"}};

  RollbackDataExtensions::RestoreStringFlags(data, table, [](const std::string& key) { return key.starts_with("keep."); });
  EXPECT_EQ(table, (tsl::ordered_map<std::string, std::string>{{"keep.a", "kept"}, {"name", "second"}, {"title", "t"}}));

  // With nothing protected, keep.a goes too, and just name and title come back from the data.
  RollbackDataExtensions::RestoreStringFlags(data, table, [](const std::string&) { return false; });
  EXPECT_EQ(table.size(), 2u);
  EXPECT_FALSE(table.contains("keep.a"));
}

}  // namespace
}  // namespace orvane
