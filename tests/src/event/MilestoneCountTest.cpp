/*
 * Counts reached milestones through the script player, with flag stores whose totals are raised by
 * name. The names come from the player's own table, in which a name of the first eight groups
 * counts by itself and the ninth group counts once. The table belongs to the player instance, so
 * replacing it changes what later calls on that player count against.
 */
#include "event/player/EventScriptPlayer.h"
#include "event/commands/MilestoneFlagTable.h"
#include "foundation/state/FlagStore.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Totals, not counters, mark a milestone as reached.
FlagStore WithTotals(std::initializer_list<std::string> names) {
  FlagStore store;
  for (const auto& name : names) store.IncrementTotal(name);
  return store;
}

TEST(MilestoneCountTest, NamesOfTheFirstEightGroupsCountEachAndTheNinthOnce) {
  auto player = EventScriptPlayer::Instance();
  ASSERT_TRUE(player->MilestoneTable()) << "the standard table once the player initialises";
  const auto& groups = player->MilestoneTable()->Groups();

  std::initializer_list<std::string> none{};
  EXPECT_EQ(player->CountMilestoneFlags(nullptr), 0);
  FlagStore empty = WithTotals(none);
  EXPECT_EQ(player->CountMilestoneFlags(&empty), 0);

  FlagStore pair = WithTotals({groups[3][0], groups[3][1]});
  EXPECT_EQ(player->CountMilestoneFlags(&pair), 2);
  FlagStore ninth = WithTotals({groups[8][0], groups[8][1]});
  EXPECT_EQ(player->CountMilestoneFlags(&ninth), 1);

  FlagStore counterOnly;
  counterOnly.SetCount(groups[0][0], 3, true);
  EXPECT_EQ(player->CountMilestoneFlags(&counterOnly), 0) << "a counter without a total is not reached";

  FlagStore all;
  std::size_t names = 0;
  for (const auto& group : groups)
    for (const auto& name : group) all.IncrementTotal(name), ++names;
  EXPECT_EQ(names, 13u);
  // The ninth group holds two of the 13 names but adds one, so 11 + 1 = 12.
  EXPECT_EQ(player->CountMilestoneFlags(&all), 12);
  EXPECT_EQ(player->LastMilestoneList(), groups[8]);
}

TEST(MilestoneCountTest, WithoutATableTheCountIsZeroAndTheCapTestFails) {
  auto player = EventScriptPlayer::Instance();
  player->SetMilestoneTable(nullptr);
  FlagStore store;
  EXPECT_EQ(player->CountMilestoneFlags(&store), 0);
  // Unlike the count, which answers zero, the cap test needs a table and throws before it compares
  // the number.
  EXPECT_THROW(player->IsMilestoneCountOver9(10), engine::NullReferenceException);
  player->SetMilestoneTable(std::make_shared<MilestoneFlagTable>());
  // The limit is strict: 9 is not over 9, 10 is.
  EXPECT_FALSE(player->IsMilestoneCountOver9(9));
  EXPECT_TRUE(player->IsMilestoneCountOver9(10));
}

}  // namespace
}  // namespace orvane
