#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "save/SaveDataBuffer_generated.h"
#include "save/format/AffectionT.h"
#include "save/format/BrokenMapObjectsT.h"
#include "save/format/CharaKillCountT.h"
#include "save/format/CharaStatusEntityT.h"
#include "save/format/CharacterFoodDataT.h"
#include "save/format/FoodEffectEntityT.h"
#include "save/format/IntFlagT.h"
#include "save/format/LastMapInfoT.h"
#include "save/format/PersistentEventCharacterT.h"
#include "save/format/PlayRecordT.h"
#include "save/format/RevExpT.h"
#include "save/format/RollbackDataT.h"
#include "save/format/StringFlagT.h"
#include "save/format/UnpackBudget.h"

namespace orvane {

// Object form of the root table of a game save slot. Member tables are shared objects,
// null when absent; texts and lists are empty optionals when absent. (flatc also generates a
// save::SaveDataBufferT; it packs empty lists and texts as absent, so the game does not use it.)
struct SaveDataBufferT {
  using TableType = save::SaveDataBuffer;

  std::int32_t Reserved0 = -1;
  std::int64_t SaveTimeTicks = 0;
  float PlayTimeSeconds = 0.0f;
  std::int32_t MilestoneLevel = 0;
  std::int32_t SpecialModeId = 0;
  std::int32_t FullCycleCount = 0;
  std::int32_t CycleParity = 0;
  std::int32_t CycleCount = 0;
  std::int32_t IntValue8 = 0;
  std::int32_t SoulLevel = 0;
  std::int32_t IntValue10 = 0;
  std::int32_t GrowthPoints = 0;
  std::int32_t StrengthGrowthLevel = 0;
  std::int32_t IntValue13 = 0;
  std::int32_t TrunkGrowthLevel = 0;
  std::int32_t IntValue15 = 0;
  std::shared_ptr<LastMapInfoT> LastMap;
  std::optional<std::vector<StringFlagT>> TextTableAEntries;
  std::optional<std::vector<StringFlagT>> TextTableCEntries;
  std::optional<std::vector<IntFlagT>> FlagCounters;
  std::optional<std::vector<IntFlagT>> SecondaryFlagCounters;
  std::optional<std::string> StringValue21;
  std::int32_t IntValue22 = 0;
  std::optional<std::string> TargetKeyName;
  std::int32_t CounterValue = 0;
  std::optional<std::vector<CharaStatusEntityT>> CharaStatuses;
  std::optional<std::vector<StringFlagT>> TextTableBEntries;
  std::int64_t ActiveBodyId = 0;
  std::int32_t IntValue28 = 0;
  float StatMultiplier = 0.0f;
  std::optional<std::vector<std::int32_t>> IntList30;
  std::optional<std::vector<std::string>> FlagStringSetB;
  std::optional<std::vector<std::int32_t>> CollectionListA;
  std::optional<std::vector<std::int32_t>> CollectionListB;
  std::optional<std::vector<std::int32_t>> CollectionListC;
  std::optional<std::vector<std::int32_t>> CollectionListD;
  std::optional<std::vector<std::int64_t>> FlagIdSet;
  std::optional<std::vector<PersistentEventCharacterT>> PersistentEventCharacters;
  std::optional<std::vector<AffectionT>> Affections;
  float FloatValue39 = 0.0f;
  std::optional<std::vector<std::int32_t>> BodyIdListA;
  std::int32_t IntValue41 = 0;
  std::int32_t SavedMapId = 0;
  std::int32_t IntValue43 = 0;
  std::int32_t IntValue44 = 0;
  std::int32_t IntValue45 = 0;
  std::int32_t IntValue46 = 0;
  std::optional<std::vector<std::int32_t>> IntList47;
  std::shared_ptr<PlayRecordT> CurrentPlayRecord;
  bool BoolValue49 = false;
  std::shared_ptr<FoodEffectEntityT> FoodEffect;
  std::int32_t IntValue51 = 0;
  std::int32_t FormatVersion = 0;
  std::optional<std::vector<std::int32_t>> IntList53;
  std::optional<std::vector<std::string>> BodyTagIds;
  bool MilestoneOverNine = false;
  std::optional<std::vector<std::string>> FlagStringSetA;
  std::int32_t IntValue57 = 0;
  std::optional<std::vector<BrokenMapObjectsT>> BrokenMapObjectList;
  std::optional<std::vector<std::int32_t>> BodyIdListB;
  std::shared_ptr<RollbackDataT> Rollback;
  std::int64_t LongValue61 = 0;
  std::optional<std::vector<CharacterFoodDataT>> CharacterFoods;
  std::optional<std::vector<CharaKillCountT>> CharaKillCounts;
  std::int32_t ModeLevel = 0;
  std::optional<std::vector<std::int32_t>> ItemListA;
  std::shared_ptr<RevExpT> RevExpRecord;
  std::optional<std::vector<std::int32_t>> ItemListB;
  bool IsQuestActive = false;
  std::int32_t CappedTotal = 0;
  float FloatValue70 = 0.0f;

  // Builds the table and everything it refers to; offset 0 for a null object.
  static flatbuffers::Offset<save::SaveDataBuffer> Pack(
      flatbuffers::FlatBufferBuilder& builder, const SaveDataBufferT* object);
  // A new object from the view. Absent vectors come back as empty lists; a budget, when
  // given, is charged for everything copied out of the buffer.
  static SaveDataBufferT UnPack(
      const save::SaveDataBuffer& table, UnpackBudget* budget = nullptr);
  // As UnPack, overwriting every member of the target.
  static void UnPackTo(
      const save::SaveDataBuffer& table, SaveDataBufferT& target, UnpackBudget* budget = nullptr);
};

}  // namespace orvane
