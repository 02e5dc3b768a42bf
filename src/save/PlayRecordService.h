#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "save/format/PlayRecordT.h"

namespace orvane {

class GameSaveData;

// The running statistics of the game in progress. Its record is the very object the current save
// holds between one import and the next; counters clamp to their caps and some report their new
// value to the achievement service.
class PlayRecordService {
public:
  static constexpr std::int32_t SmallCap = 9999;
  static constexpr std::int32_t LargeCap = 999999;
  static constexpr std::int32_t MoneyCap = 99999999;

  // Also known as CreateRecord: a new record, every number 0, the four lists absent.
  PlayRecordService();

  const std::shared_ptr<PlayRecordT>& Record() const { return record_; }

  // Adopts the save's record, or a new reset one (keeping slots 12 and 13) when the save has none;
  // either way the four count lists then hold an entry for every master-data row. The record bound
  // before is not changed. std::invalid_argument for null.
  // Reset appends one entry per master-data row, in row order, rows with a repeated key included.
  void Bind(const std::shared_ptr<GameSaveData>& save);
  void Reset();

  void IncrementRecord2();
  void IncrementRecord3();
  void IncrementRecord4();
  void IncrementRecord5();
  void IncrementRecord6();
  void IncrementRecord7();
  void IncrementRecord8();
  void IncrementRecord9();
  void IncrementRecord10();
  void IncrementRecord11();
  void IncrementRecord14();
  void IncrementRecord15();
  void IncrementRecord16();
  void IncrementRecord17();
  void IncrementRecord19();
  void IncrementRecord20();
  void IncrementRecord21();
  void IncrementRecord26();

  void AddMoneyEarned(std::int32_t amount);
  // 0.2 for kind 1, 0.4 for kind 6, 0.1 otherwise.
  void AddHitWeight(std::int32_t kind);

  void IncrementBodyCount(std::int64_t id);
  void IncrementItemCount(std::int32_t id);
  void IncrementFoodCount(std::int32_t id);
  // Adds 1 to element index of the special-skill entry's counts.
  void CountKeyUse(std::int32_t key, std::int32_t index);

  // The localized name of the entry with the highest count (ties keep the earlier), or "".
  std::string GetMostUsedItemName() const;
  std::string GetMostEatenFoodName() const;
  std::string GetMostUsedSkillName() const;
  std::string GetMostDefeatedCharacterName() const;

  // The text lookups behind the summaries, by role; each gets the key text. Until the text
  // tables are set the key itself is the name.
  enum class NameKind { Item, Food, Character, Skill };
  using NameLookup = std::function<std::string(NameKind, const std::string&)>;
  static void SetNameLookup(NameLookup lookup);

  // How the count lists are filled from master data: Reset gives every row an entry, binding a
  // saved record adds entries for the ids it lacks.
  enum class RowFill { EveryRow, MissingIds };

private:
  void FillCountLists(RowFill fill);

  std::shared_ptr<PlayRecordT> record_;
};

}  // namespace orvane
