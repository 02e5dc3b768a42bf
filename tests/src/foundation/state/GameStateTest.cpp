/*
 * Checks GameState's smaller rules one at a time, without a save folder or master data: start
 * values, flags and marker keys, capped numbers, published events, slot lookup and quest reset.
 * The store is static and these tests have no fixture of their own, so most of them first write or
 * clear the fields they read. The first test and the empty-list check on bodies instead expect the
 * store as a process starts with it.
 */
#include "foundation/state/GameState.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Saves = std::vector<std::shared_ptr<GameSaveData>>;

// Gives a save with nothing but a slot and a time, which is all that the slot lookups and the
// marker test need.
std::shared_ptr<GameSaveData> SaveAt(std::int32_t slot, std::int64_t ticks) {
  auto save = std::make_shared<GameSaveData>(slot);
  save->SaveTimeTicks = ticks;
  return save;
}

TEST(GameStateTest, AFreshProcessHoldsTheFixedStartValues) {
  EXPECT_EQ(GameState::SpecialModeId, 9999);
  for (int v : {GameState::MilestoneLevel, GameState::DayNumber, GameState::SoulLevel, GameState::StrengthStep,
                GameState::TrunkStep})
    EXPECT_EQ(v, 1);
  EXPECT_EQ(GameState::ActiveBodyId, -1);
  EXPECT_EQ(GameState::AuxValue, -1);
  EXPECT_EQ(GameState::LastSwitchedBodyId, -1);
  // AuxFactor is 1 here but 0 after NewGame, so the process start and a new game are two separate
  // sets of values.
  for (float f : {GameState::StatMultiplier, GameState::AuxFactor, GameState::SavedStatMultiplier}) EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(GameState::FixedIdList.size(), 16u);
  EXPECT_EQ(GameState::FixedIdList.back(), 461);
  EXPECT_EQ(GameState::IdListsByKey.size(), 2u);
  // With no save made or loaded, the answer is a default record, not a failure.
  EXPECT_EQ(GameState::GetLastMapInfo(), LastMapInfoT());
  EXPECT_TRUE(GameState::GetSavedFirstEffectList().empty());
}

// With a count of 1, an absent key or "1" gives false, and another text, be it "0" or "x", gives
// true. A count of 2 turns the answer round: true for the absent key, false for "0".
TEST(GameStateTest, AlternateFlagFollowsThePhaseKeyAndParity) {
  struct Case {
    std::optional<std::string> key;
    std::int32_t phaseCount;
    bool want;
  };
  for (const auto& c : {Case{std::nullopt, 1, false}, Case{std::nullopt, 2, true}, Case{"1", 1, false},
                        Case{"0", 1, true}, Case{"x", 1, true}, Case{"0", 2, false}}) {
    // Clears what an earlier row or test left, since the rows without a value need the key to be
    // absent, not empty.
    GameState::TextTableA.erase(GameState::PhaseKey);
    if (c.key) GameState::TextTableA[GameState::PhaseKey] = *c.key;
    GameState::PhaseCount = c.phaseCount;
    EXPECT_EQ(GameState::ComputeAlternateFlag(), c.want) << c.key.value_or("<absent>") << " " << c.phaseCount;
  }
}

TEST(GameStateTest, MarkerValuesAreAddedForANewGameAndParsedInKeyOrder) {
  GameState::TextTableA[GameState::CycleKey] = "1";
  GameState::InitMarkerValues();
  // Without a current save the missing keys are added, which makes five entries, and the "1" under
  // CycleKey does not reach the parsed values: all five stay 0.
  EXPECT_EQ(GameState::TextTableA.size(), 5u);
  EXPECT_EQ(GameState::MarkerValues, (std::array<std::int32_t, 5>{}));

  GameState::CurrentSave = SaveAt(0, 5);
  GameState::TextTableA[GameState::CycleKey] = "1";
  GameState::TextTableA[GameState::EventKey] = "7";
  GameState::TextTableA.erase(GameState::MarkerKey5);
  GameState::TextTableA[GameState::MarkerKey4] = "junk";
  GameState::InitMarkerValues();
  // With a current save the texts are parsed. CycleKey gives 1 in the first place and EventKey 7
  // in the third, while the unreadable "junk" and the erased fifth key both give 0.
  EXPECT_EQ(GameState::MarkerValues, (std::array<std::int32_t, 5>{1, 0, 7, 0, 0}));
}

TEST(GameStateTest, BodiesRevExpAndMilestoneCap) {
  // 9999 is refused as a body id, so the list stays empty.
  GameState::AddBodyId(9999);
  EXPECT_TRUE(GameState::BodyIdListA.empty());
  GameState::AddBodyId(4);
  GameState::BodyIdListB.clear();
  // List A already holds 4, so this call adds nothing, not even to list B, which was emptied just
  // before.
  GameState::AddBodyId(4);
  EXPECT_TRUE(GameState::HasBodyIdA(4));
  EXPECT_FALSE(GameState::HasBodyIdB(4));

  GameState::AddRevExp(5);
  GameState::AddRevExp(-2);
  // Count goes up by one per call whatever the sign, while Total adds the amounts: 5 - 2 = 3.
  EXPECT_EQ(GameState::RevExp.Count, 2);
  EXPECT_EQ(GameState::RevExp.Total, 3);
  // Values read from a save may sit at either end of the range: the record stays inside it.
  GameState::RevExp.Count = INT32_MAX;
  GameState::RevExp.Total = INT32_MAX - 1;
  // Five more than one below the maximum would overflow, so Total stops at the maximum. Count is
  // already there and stays.
  GameState::AddRevExp(5);
  EXPECT_EQ(GameState::RevExp.Count, INT32_MAX);
  EXPECT_EQ(GameState::RevExp.Total, INT32_MAX);
  GameState::RevExp.Total = INT32_MIN + 1;
  GameState::AddRevExp(-5);
  EXPECT_EQ(GameState::RevExp.Total, INT32_MIN);

  GameState::MilestoneLevel = 12;
  // The getter answers at most 9, even when the field holds more.
  EXPECT_EQ(GameState::GetMilestoneLevel(), 9);
}

TEST(GameStateTest, SoulLevelPublishesOnlyWhenAsked) {
  std::vector<std::int32_t> seen;
  auto sub = GameState::SoulLevelChanged.Subscribe([&](std::int32_t level) { seen.push_back(level); });
  // Changes the level without telling subscribers, which is why 3 is missing from the list below.
  GameState::SetSoulLevel(3, false);
  GameState::SetSoulLevel(4, true);
  EXPECT_EQ(GameState::SoulLevel, 4);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{4}));
  sub.Dispose();  // the handler writes into this test's locals
}

TEST(GameStateTest, SavePresenceLatestSlotAndSavedSlots) {
  EXPECT_EQ(GameState::FindLatestSlot({}), -1);
  // Slots 2 and 3 share the latest time, 30, and the first of them wins. Empty places in the list
  // are skipped, and a list without saves gives -1.
  EXPECT_EQ(GameState::FindLatestSlot({nullptr, SaveAt(1, 10), SaveAt(2, 30), SaveAt(3, 30), nullptr}), 2);
  GameState::UpdateAnyMatchFlag({nullptr, nullptr});
  EXPECT_FALSE(GameState::SaveExists);
  // A save counts as present even with a time of 0; what matters is that the pointer is set.
  GameState::UpdateAnyMatchFlag({nullptr, SaveAt(4, 0)});
  EXPECT_TRUE(GameState::SaveExists);

  // An unset list must read as no slot saved, and the first mark has to create it. Marking slot 2
  // twice leaves one entry.
  GameState::SavedSlots.reset();
  EXPECT_FALSE(GameState::IsSlotSaved(2));
  GameState::MarkSlotSaved(2);
  GameState::MarkSlotSaved(2);
  EXPECT_EQ(GameState::SavedSlots, (std::vector<std::int32_t>{2}));
  GameState::ClearSavedSlots();
  EXPECT_FALSE(GameState::IsSlotSaved(2));
}

// No master data is loaded here, so the count of "q" stays; the reset still clears the active mark
// and the pending entries.
TEST(GameStateTest, ResetActiveQuestsWithoutMasterDataDropsOnlyPending) {
  GameState::IsQuestActive = true;
  GameState::Flags.SetCount("q", 1, false);
  GameState::Flags.MarkPending("p", false);
  GameState::ResetActiveQuests();
  EXPECT_FALSE(GameState::IsQuestActive);
  EXPECT_TRUE(GameState::Flags.HasCount("q"));
  EXPECT_TRUE(GameState::Flags.PendingCounters.empty());
}

}  // namespace
}  // namespace orvane
