/*
 * Drives the static game state through its larger operations: advancing the day phase, restarting
 * or resetting a run, capping totals and finding saves. Several of these are triggered by a key in
 * a text table that is armed with a mark and disarmed once it has been acted on, so tests arm it
 * again before each step. The state is static and shared with registries and services, which is
 * why most tests run on a fixture that starts fresh, and why each effect is checked in the place
 * where it lands.
 */
#include "foundation/state/GameState.h"

#include "event/player/EventScriptPlayer.h"
#include "event/commands/MilestoneFlagTable.h"
#include "support/GameStateFixture.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/ItemService.h"
#include "presentation/events/LocalizedTextMaps.h"
#include "ui/info/tutorial/TutorialTextKeys.h"

#include "save/AchievementFlagMap.h"
#include "save/SaveManager.h"
#include "src/save/records/RecordsFixture.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace orvane {
namespace {

using GameStateOperationsTest = gstest::FreshGameState;

// SetMark is the value the phase and cycle operations look for. They replace it with ClearMark
// when they act, so one call to this allows one operation.
void Arm(const char* key) { GameState::TextTableA.insert_or_assign(key, GameState::SetMark); }

// A registry entry with nothing but its id set, enough to see whether an operation emptied the
// registry.
PersistentEventCharacterT Standing(std::int64_t id) {
  PersistentEventCharacterT c;
  c.CharaId = id;
  return c;
}

// Moves the fields that a phase advance must clear away from their defaults, so that the clearing
// can be observed.
std::shared_ptr<CharacterStatus> StatusWithDailyState() {
  auto status = std::make_shared<CharacterStatus>();
  status->KeepsPosition = true;
  status->CycleFlag = true;
  status->RememberedPosition = engine::Vector3(1.0f, 2.0f, 3.0f);
  return status;
}

TEST_F(GameStateOperationsTest, PhaseAdvancesCountDaysAndEmptyTheDailyState) {
  // Two phases make a day: counts 1 and 2 are day 1 with phases 1 and 0, and count 3 opens day 2
  // with phase 1. The broken map objects go at that turn of the day, while standing characters and
  // daily status fields are cleared on each advance.
  struct Step {
    std::int32_t phaseCount, day, phase;
    bool brokenEmptied;
  };
  auto registry = CharacterStatusRegistry::Instance();
  // The first advance finds no phase key: it is added armed and advances at once.
  for (const Step& want : {Step{1, 1, 1, false}, Step{2, 1, 0, false}, Step{3, 2, 1, true}}) {
    // Refilled on each pass, because the advance before may have emptied it and an empty list
    // would prove nothing.
    GameState::BrokenMapObjects.assign(1, BrokenMapObjectsT());
    PersistentEventCharacterRegistry::Entries.assign(1, Standing(5));
    registry->Statuses.insert_or_assign(8, StatusWithDailyState());
    GameState::AdvanceDayPhase();
    EXPECT_EQ(GameState::PhaseCount, want.phaseCount);
    EXPECT_EQ(GameState::DayNumber, want.day) << want.phaseCount;
    EXPECT_EQ(GameState::DayPhase, want.phase) << want.phaseCount;
    EXPECT_EQ(GameState::BrokenMapObjects.empty(), want.brokenEmptied) << want.phaseCount;
    EXPECT_TRUE(PersistentEventCharacterRegistry::Entries.empty());
    const auto& status = *registry->Statuses.at(8);
    EXPECT_FALSE(status.KeepsPosition);
    EXPECT_FALSE(status.CycleFlag);
    EXPECT_EQ(status.RememberedPosition, engine::Vector3());
    EXPECT_EQ(GameState::TextTableA.at(GameState::PhaseKey), GameState::ClearMark);
    EXPECT_EQ(GameState::PlayRecords.Record()->CycleAdvanceCount, want.brokenEmptied ? 1 : 0) << "a new day";
    // The advance left the key cleared, and without this the next pass would not advance.
    Arm(GameState::PhaseKey);
  }
}

// After the second phase of day 7 the clock goes on to the first phase of day 1, as the map
// graph's flow does; the turn of the week is a new day like the others.
TEST_F(GameStateOperationsTest, ThePhaseAfterTheWeeksLastIsTheFirstOfDayOne) {
  struct Step {
    std::int32_t phaseCount, day, phase, newDays;
  };
  // Count 13 is the first phase of day 7, so one advance gives the week's last phase, 14, and the
  // next must give 1, not 15.
  GameState::PhaseCount = 13;
  GameState::DayNumber = 7;
  // The last number is a running total of new days: it rises when the count goes from 14 to 1 and
  // from 2 to 3, and stays when the second phase of a day begins.
  for (const Step& want : {Step{14, 7, 0, 0}, Step{1, 1, 1, 1}, Step{2, 1, 0, 1}, Step{3, 2, 1, 2}}) {
    GameState::BrokenMapObjects.assign(1, BrokenMapObjectsT());
    Arm(GameState::PhaseKey);
    GameState::AdvanceDayPhase();
    EXPECT_EQ(GameState::PhaseCount, want.phaseCount);
    EXPECT_EQ(GameState::DayNumber, want.day) << want.phaseCount;
    EXPECT_EQ(GameState::DayPhase, want.phase) << want.phaseCount;
    EXPECT_EQ(GameState::PlayRecords.Record()->CycleAdvanceCount, want.newDays) << want.phaseCount;
    EXPECT_EQ(GameState::BrokenMapObjects.empty(), want.phase == 1) << want.phaseCount;
  }
  // A long play never leaves the week.
  for (int i = 0; i < 60; ++i) {
    Arm(GameState::PhaseKey);
    GameState::AdvanceDayPhase();
    EXPECT_GE(GameState::DayNumber, 1);
    EXPECT_LE(GameState::DayNumber, GameState::LastDay);
    // Holds through 60 advances, more than four rounds of 14 phases, so day and count cannot drift
    // apart at the turn. Integer division pairs the counts: 13 and 14 both give 7.
    EXPECT_EQ(GameState::DayNumber, (GameState::PhaseCount + 1) / 2);
  }
}

TEST_F(GameStateOperationsTest, AnUnarmedPhaseKeyOnlyRecomputesTheDayPhase) {
  // A value other than the mark counts as unarmed. DayPhase is set to 0 on purpose, against the
  // odd count 5, to show that it is recomputed as 1 while the count and the registry stay as they
  // are.
  GameState::TextTableA.insert_or_assign(GameState::PhaseKey, "junk");
  GameState::PhaseCount = 5;
  GameState::DayPhase = 0;
  PersistentEventCharacterRegistry::Entries.assign(1, Standing(5));
  GameState::AdvanceDayPhase();
  EXPECT_EQ(GameState::PhaseCount, 5);
  EXPECT_EQ(GameState::DayPhase, 1);
  EXPECT_EQ(PersistentEventCharacterRegistry::Entries.size(), 1u);
}

TEST_F(GameStateOperationsTest, NoAdvanceWhileAQuestIsUnderWayOrItsChangeIsPending) {
  Arm(GameState::PhaseKey);
  GameState::IsQuestActive = true;
  GameState::AdvanceDayPhase();
  EXPECT_EQ(GameState::PhaseCount, 0);
  // Cleared so that the next refusal can come from the pending change alone.
  GameState::IsQuestActive = false;

  auto quest = QuestProgress::Create();
  quest->SetChangePending(true);
  GameState::AdvanceDayPhase();
  EXPECT_EQ(GameState::PhaseCount, 0);
  EXPECT_EQ(GameState::TextTableA.at(GameState::PhaseKey), GameState::SetMark) << "the key stays armed";

  // Outside field scenes there is no quest progress, and so no change pending.
  GlobalGameState::SetCurrentQuest(nullptr);
  // The blocked attempts did not use up the key, so this call advances without arming it again.
  GameState::AdvanceDayPhase();
  EXPECT_EQ(GameState::PhaseCount, 1);
}

TEST_F(GameStateOperationsTest, CappedTotalStopsAtOneMillionAndUnlocksEachTimeItIsReached) {
  struct Case {
    std::int32_t add, want;
    bool unlocks;
  };
  // The cases build on one running total: 999,999, then 1,000,000, where adding 0 or 5 leaves it
  // at the cap and still unlocks, and -3 brings it down to 999,997 with no unlock.
  for (const Case& c : {Case{999999, 999999, false}, Case{1, 1000000, true}, Case{0, 1000000, true},
                        Case{5, 1000000, true}, Case{-3, 999997, false}}) {
    GameState::AddCappedTotal(c.add);
    EXPECT_EQ(GameState::CappedTotal, c.want) << c.add;
    EXPECT_EQ(rectest::Queued(), std::vector<std::string>(c.unlocks ? 1 : 0, rectest::Ach(56))) << c.add;
    // A fresh service and queue for the next step: an identifier already waiting is not queued twice.
    AchievementService::Release();
  }
  // Taking 5 from one above the smallest value would pass the bottom of the range, so the total
  // must stop there.
  GameState::CappedTotal = std::numeric_limits<std::int32_t>::min() + 1;
  GameState::AddCappedTotal(-5);
  EXPECT_EQ(GameState::CappedTotal, std::numeric_limits<std::int32_t>::min()) << "no wrap-around";
}

TEST_F(GameStateOperationsTest, MilestoneLevelCountsReachedFlagsAndCapsAtNine) {
  auto player = EventScriptPlayer::Instance();
  const auto& groups = player->MilestoneTable()->Groups();
  std::vector<std::string> names;
  // Leaves out the last group. Writing g + 1 < size() avoids the unsigned wrap that size() - 1
  // would have with no groups.
  for (std::size_t g = 0; g + 1 < groups.size(); ++g) names.insert(names.end(), groups[g].begin(), groups[g].end());
  ASSERT_EQ(names.size(), 11u);

  // Raises totals and no counters, which is enough for a flag to count as reached. The level is
  // one more than the number reached: 8 flags give 9.
  for (std::size_t i = 0; i < 8; ++i) GameState::Flags.IncrementTotal(names[i]);
  GameState::RefreshMilestoneLevel();
  EXPECT_EQ(GameState::MilestoneLevel, 9);
  EXPECT_FALSE(GameState::MilestoneCapReached);

  for (std::size_t i = 8; i < names.size(); ++i) GameState::Flags.IncrementTotal(names[i]);
  GameState::RefreshMilestoneLevel();
  // The field keeps the uncapped 12 from 11 flags; the cap of 9 is applied by the getter.
  EXPECT_EQ(GameState::MilestoneLevel, 12);
  EXPECT_EQ(GameState::GetMilestoneLevel(), 9);
  EXPECT_TRUE(GameState::MilestoneCapReached);

  // Without a table the level falls back to 1, and the cap flag left from the refresh before must
  // be cleared too.
  player->SetMilestoneTable(nullptr);
  GameState::RefreshMilestoneLevel();
  EXPECT_EQ(GameState::MilestoneLevel, 1);
  EXPECT_FALSE(GameState::MilestoneCapReached) << "no table, no cap";
}

TEST_F(GameStateOperationsTest, ResetRunStateEmptiesTheRunAndArmsNothing) {
  auto items = GlobalGameState::Items();
  items->Inventory().Items().Add(3);
  auto registry = CharacterStatusRegistry::Instance();
  registry->RegisterStatus(4, StatusWithDailyState());
  GameState::InventoryItemIds = {3};
  GameState::StatMultiplier = 0.5f;
  GameState::ActiveBodyId = 4;
  GameState::NewPossessionCount = 2;
  // Five different values show that the reset zeroes the first and leaves the other four.
  GameState::MarkerValues = {1, 2, 3, 4, 5};
  // Armed so that the reset has something to disarm: a mark left here would make the next
  // AdvanceTextFlag restart the cycle. MarkerKey5 and "Other" are the contrast, since the reset
  // must leave them alone.
  Arm(GameState::CycleKey);
  Arm(GameState::MarkerKey5);
  GameState::TextTableA.insert_or_assign("Other", "7");
  PersistentEventCharacterRegistry::Entries.assign(1, Standing(5));
  AffectionStore::Entries.assign(1, AffectionT{1, 60});
  GameState::BrokenMapObjects.assign(1, BrokenMapObjectsT());

  GameState::ResetRunState();
  EXPECT_EQ(items->Inventory().Items().Count(), 0);
  EXPECT_TRUE(GameState::InventoryItemIds.empty());
  EXPECT_TRUE(registry->Statuses.empty());
  EXPECT_TRUE(registry->FoodEntries.empty());
  EXPECT_EQ(GameState::StatMultiplier, 1.0f);
  EXPECT_EQ(GameState::ActiveBodyId, -1);
  EXPECT_EQ(GameState::NewPossessionCount, 0);
  EXPECT_EQ(GameState::PhaseCount, 1);
  EXPECT_EQ(GameState::DayNumber, 1);
  EXPECT_EQ(GameState::DayPhase, 1);
  EXPECT_EQ(GameState::MarkerValues, (std::array<std::int32_t, 5>{0, 2, 3, 4, 5}));
  // at() throws for a missing key, so this also shows that the reset writes keys this test never
  // set.
  for (const char* key : {GameState::PhaseKey, GameState::EventKey, GameState::MarkerKey4, GameState::CycleKey})
    EXPECT_EQ(GameState::TextTableA.at(key), GameState::ClearMark) << key;
  EXPECT_EQ(GameState::TextTableA.at(GameState::MarkerKey5), GameState::SetMark);
  EXPECT_EQ(GameState::TextTableA.at("Other"), "7");
  EXPECT_TRUE(PersistentEventCharacterRegistry::Entries.empty());
  EXPECT_TRUE(AffectionStore::Entries.empty()) << "refilled from the master table, absent here";
  EXPECT_TRUE(GameState::BrokenMapObjects.empty());
}

// Counters A and B, and the first fixed text, each once with its total.
void CountThree() {
  for (const std::string& name : {std::string("A"), std::string("B"), GameState::FixedTexts[0]})
    GameState::Flags.Increment(name);
  // Takes the total of "A" to 2 while its counter stays at 1, so the two cannot be mistaken for
  // each other.
  GameState::Flags.IncrementTotal("A");
}

TEST_F(GameStateOperationsTest, RestartCycleInModeEightKeepsCountersButTheFixedOnes) {
  CountThree();
  // In mode 8 a restart keeps the mode and the ordinary counters, drops the counter of the fixed
  // text, and goes to the first phase of day 7, count 13, instead of count 1.
  GameState::SpecialModeId = 8;
  GameState::TextTableB.insert_or_assign("b", "1");
  GameState::InventoryItemIds = {1, 2};
  GameState::RestartCycle();
  EXPECT_EQ(GameState::Flags.Counters, (FlagStore::CounterMap{{"A", 1}, {"B", 1}}));
  EXPECT_EQ(GameState::Flags.GetTotal("A"), 2) << "totals untouched";
  EXPECT_EQ(GameState::Flags.GetTotal(GameState::FixedTexts[0]), 1);
  EXPECT_EQ(GameState::PhaseCount, 13);
  EXPECT_EQ(GameState::DayNumber, 7);
  EXPECT_EQ(GameState::DayPhase, 1);
  EXPECT_EQ(GameState::SpecialModeId, 8);
  EXPECT_TRUE(GameState::TextTableB.empty());
  EXPECT_TRUE(GameState::InventoryItemIds.empty());
  EXPECT_EQ(GameState::MilestoneLevel, 1);
  EXPECT_EQ(GameState::PlayRecords.Record()->IntValue20, 1);
}

TEST_F(GameStateOperationsTest, RestartCycleInAnyOtherModeClearsTheCounters) {
  CountThree();
  // Any id but 8 takes the other path: the mode is dropped and the counters are emptied, though
  // the totals stay.
  GameState::SpecialModeId = 10;
  GameState::RestartCycle();
  EXPECT_TRUE(GameState::Flags.Counters.empty());
  EXPECT_EQ(GameState::Flags.GetTotal("B"), 1);
  EXPECT_EQ(GameState::SpecialModeId, GameState::NoSpecialMode);
  EXPECT_EQ(GameState::PhaseCount, 1);
  EXPECT_EQ(GameState::DayNumber, 1);
}

TEST_F(GameStateOperationsTest, OnlyTheArmedCycleKeyRestartsTheCycle) {
  GameState::Flags.Increment("A");
  EXPECT_FALSE(GameState::AdvanceTextFlag("Story"));
  // The value must match the mark exactly: " 1" is not trimmed and "2" is not taken as set. A
  // refused value is left in the table as it was.
  for (const char* value : {"0", "2", "x", " 1"}) {
    GameState::TextTableA.insert_or_assign(GameState::CycleKey, value);
    EXPECT_FALSE(GameState::AdvanceTextFlag("Story")) << value;
    EXPECT_EQ(GameState::TextTableA.at(GameState::CycleKey), value);
  }
  EXPECT_EQ(GameState::Flags.GetCount("A", false), 1);

  // Confirms an empty queue first, so the one entry below comes from the armed call.
  EXPECT_TRUE(rectest::Queued().empty());
  Arm(GameState::CycleKey);
  EXPECT_TRUE(GameState::AdvanceTextFlag(AchievementFlagMap::FlagNames[9]));
  EXPECT_EQ(rectest::Queued().size(), 1u) << "the flag's achievement";
  EXPECT_EQ(GameState::TextTableA.at(GameState::CycleKey), GameState::ClearMark);
  EXPECT_TRUE(GameState::Flags.Counters.empty());
  EXPECT_EQ(GameState::PhaseCount, 1);
}

TEST_F(GameStateOperationsTest, RestartFromBeginningResetsTheObjectiveAndCapturesTheRollback) {
  GameState::ObjectiveText.SetValue("Find her");
  GameState::ObjectiveMapId.SetValue(12);
  GameState::SavedMapId = 12;
  // RestartCycle would keep this mode and most counters; a restart from the beginning must drop
  // both.
  GameState::SpecialModeId = 8;
  GameState::BodyIdListA = {3, 4};
  CountThree();
  GameState::RestartFromBeginning();
  EXPECT_EQ(GameState::ObjectiveText.Value(), "");
  EXPECT_EQ(GameState::ObjectiveMapId.Value(), 0);
  EXPECT_EQ(GameState::SavedMapId, 0);
  EXPECT_EQ(GameState::SpecialModeId, GameState::NoSpecialMode);
  EXPECT_TRUE(GameState::Flags.Counters.empty());
  ASSERT_TRUE(GameState::Rollback.IdList);
  EXPECT_EQ(*GameState::Rollback.IdList, (std::vector<std::int32_t>{3, 4}));
  // The three names of CountThree are still captured although their counters are gone, because
  // their totals survive the restart.
  EXPECT_EQ(GameState::Rollback.IntFlags->size(), 3u);
  EXPECT_EQ(GameState::Rollback.StringFlags->size(), GameState::TextTableA.size());
}

TEST_F(GameStateOperationsTest, PossessionsCountInThePlayRecords) {
  GameState::CountPossession(100);
  // The same id again still counts, so the record holds the number of switches and not of
  // different bodies.
  GameState::CountPossession(100);
  EXPECT_EQ(GameState::PlayRecords.Record()->BodySwitchCount, 2);
  // Compares addresses, so an equal copy would not pass.
  EXPECT_EQ(&GameState::PlayRecords, &CurrentPlayRecords()) << "one service";
}

TEST_F(GameStateOperationsTest, TutorialMarksAndTheTextTableView) {
  GameState::MarkTableValue(5);
  // The mark is stored under the key built from the number, and IsTableValuePositive reads it back
  // through that key.
  EXPECT_EQ(GameState::TextTableA.at(TutorialTextKeys::BuildKey(5)), GameState::SetMark);
  EXPECT_EQ(TutorialTextKeys::BuildKey(5), "TutorialSeen_5");
  EXPECT_TRUE(GameState::IsTableValuePositive(5));
  EXPECT_FALSE(GameState::IsTableValuePositive(6));
  // A missing entry, zero, a negative number and text that is no number all give false.
  for (const char* value : {"0", "-2", "seen"}) {
    GameState::TextTableA.insert_or_assign(TutorialTextKeys::BuildKey(6), value);
    EXPECT_FALSE(GameState::IsTableValuePositive(6)) << value;
  }

  // Despite the method's name the result holds no copies: writes through it land in the static
  // tables, and clearing a table there empties it here as well.
  auto maps = GameState::SnapshotTextTables();
  maps.TableB().insert_or_assign("k", "v");
  maps.TableC().insert_or_assign("c", "w");
  EXPECT_EQ(GameState::TextTableB.at("k"), "v") << "the view writes into the store's tables";
  GameState::ClearTextTableC();
  EXPECT_TRUE(maps.TableC().empty());
  // A view needs all three tables, so a null pointer is refused at construction.
  EXPECT_THROW(LocalizedTextMaps(&GameState::TextTableA, nullptr, &GameState::TextTableC), std::invalid_argument);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(GameStateSavePresenceTest, SlotsAreReadAfreshAndTheLatestCachedSlotFound) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("orvane-gs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  EXPECT_EQ(GameState::FindLatestCachedSlot(), -1) << "no cache before the save service starts";

  // Planted wrong, so the refresh has to look at the empty folder and correct it.
  GameState::SaveExists = true;
  GameState::RefreshSaveExists();
  EXPECT_FALSE(GameState::SaveExists);
  EXPECT_EQ(GameState::FindLatestCachedSlot(), -1);

  // The latest slot is chosen by save time, not by slot number: 5 and 6 tie at 90, and 3 is older.
  for (const auto& [slot, ticks] : {std::pair{3, 50}, std::pair{5, 90}, std::pair{6, 90}}) {
    auto save = std::make_shared<GameSaveData>(slot);
    save->SaveTimeTicks = ticks;
    ASSERT_TRUE(SaveManager::Save(save));
  }
  GameState::RefreshSaveExists();
  EXPECT_TRUE(GameState::SaveExists);
  EXPECT_EQ(GameState::FindLatestCachedSlot(), 5) << "a tie keeps the earlier slot";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvane
