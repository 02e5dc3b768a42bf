/*
 * Refreshes the quest progress object from small in-memory tables and reads back the chosen row,
 * its target id and its two positions. A quest counts as active once its id is registered in the
 * shared GameState collection.
 */
#include "foundation/state/QuestProgress.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "src/masterdata/tables8/Fixtures.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// EntryX equals the id and TargetZ is twice the id, so a position tells which row it came from: id
// 7 gives x 7 and z 14.
t8::Native<ResidualThoughtsQuestData> Quest(std::int32_t id, const char* characterKey) {
  t8::Native<ResidualThoughtsQuestData> q;
  q.Id = id;
  if (characterKey) q.CharacterKey = characterKey;
  q.EntryX = static_cast<float>(id);
  q.TargetZ = 2.0f * static_cast<float>(id);
  return q;
}

TEST(QuestProgressTest, CreateRegistersTheLatestAsCurrentQuest) {
  auto first = QuestProgress::Create();
  auto second = QuestProgress::Create();
  EXPECT_EQ(GlobalGameState::CurrentQuest(), second);
}

TEST(QuestProgressTest, RefreshKeepsTheLastActiveRowInTableOrder) {
  GameState::Collection.Register(7, false);
  GameState::Collection.Register(3, false);
  auto progress = QuestProgress::Create();
  progress->Refresh(t8::Rows<ResidualThoughtsQuestData>({Quest(3, "30"), Quest(5, "50"), Quest(7, "70")}));
  EXPECT_EQ(progress->CurrentRow()->Id(), 7);
  EXPECT_EQ(progress->GetTargetId(), 70);
  EXPECT_EQ(progress->GetPositionA(), engine::Vector3(7.0f, 0.0f, 0.0f));
  EXPECT_EQ(progress->GetPositionB(), engine::Vector3(0.0f, 0.0f, 14.0f));
  // Both rows are active, so order alone decides: 3 stands last and wins although its id is lower.
  progress->Refresh(t8::Rows<ResidualThoughtsQuestData>({Quest(7, "70"), Quest(3, "30")}));
  EXPECT_EQ(progress->CurrentRow()->Id(), 3);
  progress->Refresh(t8::Rows<ResidualThoughtsQuestData>({Quest(9, "90")}));
  EXPECT_EQ(progress->CurrentRow()->Id(), 3) << "no active row leaves the current one";
}

TEST(QuestProgressTest, TargetIdIsMinusOneWhenTheKeyIsNoNumber) {
  GameState::Collection.Register(1, false);
  GameState::Collection.Register(2, false);
  auto progress = QuestProgress::Create();
  EXPECT_EQ(progress->GetTargetId(), -1) << "the empty row";
  progress->Refresh(t8::Rows<ResidualThoughtsQuestData>({Quest(1, nullptr)}));
  EXPECT_EQ(progress->GetTargetId(), -1);
  // The whole key has to be a number; the leading 12 is not taken from it.
  progress->Refresh(t8::Rows<ResidualThoughtsQuestData>({Quest(2, "12ab")}));
  EXPECT_EQ(progress->GetTargetId(), -1);
}

TEST(QuestProgressTest, NoteQuestActiveOnlySetsResume) {
  auto progress = QuestProgress::Create();
  progress->NoteQuestActive();
  EXPECT_FALSE(progress->ResumeActive);
  // The flag is up for one call and down for the next, which must leave ResumeActive set instead
  // of copying the flag.
  GameState::IsQuestActive = true;
  progress->NoteQuestActive();
  GameState::IsQuestActive = false;
  progress->NoteQuestActive();
  EXPECT_TRUE(progress->ResumeActive);
}

}  // namespace
}  // namespace orvane
