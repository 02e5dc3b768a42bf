#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"

namespace orvane {

class CharacterBase;
class QuestNoticeClose;
class QuestCutInImage;

// The residual-thoughts quest followed in the current field scene, with its signal flags.
class QuestProgress {
public:
  // A new object, registered as the current quest in place of any earlier one.
  static std::shared_ptr<QuestProgress> Create();

  bool ResumeActive = false;
  // The HUD's quest notice, set by the HUD; none until then.
  engine::Ref<QuestNoticeClose> NoticeView;
  // The HUD's quest cut-in, set by the cut-in when it shows; none until then.
  engine::Ref<QuestCutInImage> CutInView;
  // Set by the quest flow while the cut-in shows; the cut-in clears it when it hides.
  bool CutInShowing = false;

  // The last quest row, in table order, that is active in the quest records; unchanged when none is.
  void Refresh();
  void Refresh(std::span<const ResidualThoughtsQuestData> rows);
  // CharacterKey as a decimal number, -1 when it is not one.
  std::int64_t GetTargetId() const;
  engine::Vector3 GetPositionA() const;
  engine::Vector3 GetPositionB() const;
  void NoteQuestActive();
  // While a quest is active: whether the character is a main-kind character of its special variant.
  bool IsQuestSpecialCharacter(const CharacterBase& character) const;
  // The main kind's rule for its special variant; the main kind sets it at start-up. Without one no
  // character counts.
  using SpecialKindTest = bool (*)(const CharacterBase& character);
  static void SetSpecialKindTest(SpecialKindTest test);

  const ResidualThoughtsQuestData& CurrentRow() const { return currentRow_; }
  bool StartPending() const { return startPending_; }
  void SetStartPending(bool value) { startPending_ = value; }
  bool ChangePending() const { return changePending_; }
  void SetChangePending(bool value) { changePending_ = value; }
  bool EndPending() const { return endPending_; }
  void SetEndPending(bool value) { endPending_ = value; }
  bool ExtraPendingA() const { return extraPendingA_; }
  void SetExtraPendingA(bool value) { extraPendingA_ = value; }
  bool ExtraPendingB() const { return extraPendingB_; }
  void SetExtraPendingB(bool value) { extraPendingB_ = value; }

private:
  QuestProgress() = default;

  bool startPending_ = false;
  ResidualThoughtsQuestData currentRow_;
  bool changePending_ = false;
  bool endPending_ = false;
  bool extraPendingA_ = false;
  bool extraPendingB_ = false;
};

}  // namespace orvane
