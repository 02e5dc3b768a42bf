/*
 * Follows one quest row and answers questions about it. Refresh matches the quest table against
 * the active ids in GameState::Collection and stores the match; the target and position getters
 * read that stored row, so their answers change only when a Refresh finds an active one.
 */
#include "foundation/state/QuestProgress.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

namespace {

QuestProgress::SpecialKindTest specialKindTest = nullptr;

}  // namespace

void QuestProgress::SetSpecialKindTest(SpecialKindTest test) { specialKindTest = test; }

std::shared_ptr<QuestProgress> QuestProgress::Create() {
  std::shared_ptr<QuestProgress> progress(new QuestProgress());
  GlobalGameState::SetCurrentQuest(progress);
  return progress;
}

void QuestProgress::Refresh() {
  std::shared_ptr<const std::vector<ResidualThoughtsQuestData>> rows;
  if (MasterDataHost::HasInstance()) rows = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>();
  if (rows) Refresh(*rows);
}

void QuestProgress::Refresh(std::span<const ResidualThoughtsQuestData> rows) {
  // There is no early exit, so a later match overwrites an earlier one: with rows 3, 5 and 9 and
  // ids 3 and 5 active, row 5 is kept.
  for (const auto& row : rows)
    if (GameState::Collection.IsActive(row->Id())) currentRow_ = row;
}

std::int64_t QuestProgress::GetTargetId() const {
  const auto* key = currentRow_->CharacterKey();
  if (!key) return -1;
  std::int64_t id = -1;
  return ParseUtil::TryParseLong(ResidualThoughtsQuestData::Text(key), id, -1) ? id : -1;
}

engine::Vector3 QuestProgress::GetPositionA() const {
  return {currentRow_->EntryX(), currentRow_->EntryY(), currentRow_->EntryZ()};
}

engine::Vector3 QuestProgress::GetPositionB() const {
  return {currentRow_->TargetX(), currentRow_->TargetY(), currentRow_->TargetZ()};
}

bool QuestProgress::IsQuestSpecialCharacter(const CharacterBase& character) const {
  if (!GameState::IsQuestActive) return false;
  return specialKindTest != nullptr && specialKindTest(character);
}

void QuestProgress::NoteQuestActive() {
  // Only ever sets the flag; a quest that ends later leaves it true.
  if (GameState::IsQuestActive) ResumeActive = true;
}

}  // namespace orvane
