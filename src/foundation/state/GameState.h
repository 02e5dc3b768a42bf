#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/state/DefaultingDictionary.h"
#include "foundation/state/FlagStore.h"
#include "foundation/state/IdCollection.h"
#include "masterdata/tables/Combination.h"
#include "masterdata/tables/ItemEffectData.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "save/GameSaveData.h"
#include "save/PlayRecords.h"
#include "save/format/BrokenMapObjectsT.h"
#include "save/format/CharaKillCountT.h"
#include "save/format/LastMapInfoT.h"
#include "save/format/RevExpT.h"
#include "save/format/RollbackDataT.h"
#include "save/format/StringFlagT.h"
#include "task/Task.h"

namespace orvane {

class LocalizedTextMaps;

// The running play-through: everything a save carries plus the live streams the game observes.
// One store per process; the flag store, quest records, text tables, subjects and properties
// keep their identity across loads and restarts.
class GameState {
public:
  using TextTable = DefaultingDictionary<std::string>;

  // Table keys and marks of TextTableA.
  static constexpr const char* PhaseKey = "DayPhaseArmed";
  static constexpr const char* CycleKey = "CycleArmed";
  static constexpr const char* EventKey = "EventMarker";
  static constexpr const char* MarkerKey4 = "Marker4";
  static constexpr const char* MarkerKey5 = "Marker5";
  static constexpr const char* MigrationKey = "BodyListMigrated";
  static constexpr const char* SetMark = "1";
  static constexpr const char* ClearMark = "0";
  static constexpr std::int32_t NoSpecialMode = 9999;
  static constexpr std::int32_t NoBodyId = 9999;
  static constexpr std::int32_t MilestoneCap = 9;
  // The special mode whose cycle restart keeps the counters and goes to phase 13 of day 7.
  static constexpr std::int32_t CarryOverMode = 8;
  // The special mode in which loading records no tracked flags in the rollback snapshot.
  static constexpr std::int32_t NoTrackingMode = 10;
  static constexpr std::int32_t CappedTotalLimit = 1000000;
  // The body the rollback snapshot gains once the milestone cap is reached.
  static constexpr std::int32_t CapBodyNumber = 24;
  // The week of the day-phase clock: seven days of two phases each. The map graph's flow has a
  // start step for each day and leads from the last phase back to the first.
  static constexpr std::int32_t LastDay = 7;
  static constexpr std::int32_t LastPhaseCount = 2 * LastDay;

  static inline std::vector<std::int32_t> FixedIdList{1, 10, 62, 3116, 3117, 31, 3113, 3114,
                                                      511, 623, 311, 312, 13, 34, 3421, 461};
  static inline tsl::ordered_map<std::string, std::vector<std::int32_t>> IdListsByKey{
      {"BodyGrantA", {311}}, {"BodyGrantB", {34, 311}}};
  // Counter names a cycle restart in special mode 8 does not carry over.
  static inline const std::array<std::string, 10> FixedTexts{
      "CycleStep01", "CycleStep02", "CycleStep03", "CycleStep04", "CycleStep05",
      "CycleStep06", "CycleStep07", "CycleStep08", "CycleStep09", "CycleStep10"};

  static inline std::shared_ptr<GameSaveData> CurrentSave;
  static inline std::int32_t SavedMapId = 0;
  static inline FlagStore Flags;
  static inline IdCollection Collection;
  static inline TextTable TextTableA;
  static inline TextTable TextTableB;
  static inline TextTable TextTableC;
  static inline bool SaveExists = false;
  // The one play-record service of the process; it binds to each loaded save's record.
  static inline PlayRecordService& PlayRecords = CurrentPlayRecords();
  static inline std::optional<std::vector<std::int32_t>> SavedSlots = std::vector<std::int32_t>{};
  static inline float PlayTimeSeconds = 0.0f;
  static inline std::int32_t MilestoneLevel = 1;
  static inline std::int32_t SpecialModeId = NoSpecialMode;
  static inline std::int32_t DayNumber = 1;
  static inline std::int32_t DayPhase = 0;
  static inline std::int32_t PhaseCount = 0;
  // Parsed values of the cycle, phase, event, marker-4 and marker-5 keys, in this order.
  static inline std::array<std::int32_t, 5> MarkerValues{};
  static inline bool IsQuestActive = false;
  // While set the HUD's objective marker stays hidden.
  static inline bool GuideSuppressed = false;
  // The stage value; 17 on map 15 points the objective guide at the special scene's goal.
  static inline std::int32_t StageValue = 0;
  // The HUD mode event scripts choose; 0 is the normal HUD.
  static inline std::int32_t AlternateHudMode = 0;
  static inline std::int32_t SoulLevel = 1;
  static inline rx::Subject<std::int32_t> SoulLevelChanged;
  static inline rx::Subject<engine::Ref<CharacterBase>> CharacterNotices;
  static inline rx::ReactiveProperty<engine::Ref<CharacterBase>> TargetHolder;
  static inline rx::Subject<std::pair<std::int32_t, engine::Vector3>> ItemGrantEvents;
  static inline rx::Subject<std::tuple<ItemEffectKind, std::int32_t, std::int32_t>> ItemEffectEvents;
  static inline rx::Subject<std::string> TextNotices;
  static inline rx::Subject<Combination> CombinationEvents;
  static inline std::int32_t SoulExperience = 0;
  static inline std::int32_t GrowthPoints = 0;
  static inline std::int32_t SoulPercent = 0;
  static inline std::int32_t StrengthStep = 1;
  static inline std::int32_t SoulCounterA = 0;
  static inline std::int32_t TrunkStep = 1;
  static inline std::int32_t SoulCounterB = 0;
  static inline std::int32_t SoulSkillMask = 0;
  static inline std::int32_t Money = 0;
  static inline bool PersistentFlag = false;
  static inline rx::ReactiveProperty<std::string> ObjectiveText;
  static inline rx::ReactiveProperty<std::int32_t> ObjectiveMapId{0};
  static inline rx::ReactiveProperty<std::string> ObjectiveTargetName;
  static inline std::int32_t NewPossessionCount = 0;
  static inline std::int64_t ActiveBodyId = -1;
  static inline float StatMultiplier = 1.0f;
  static inline float AuxFactor = 1.0f;
  static inline std::vector<std::int32_t> InventoryItemIds;
  static inline std::vector<std::int32_t> PurchasedIds;
  static inline std::vector<BrokenMapObjectsT> BrokenMapObjects;
  static inline std::int32_t AuxValue = -1;
  static inline std::vector<std::int32_t> KnownCombinationIds;
  static inline std::vector<std::string> PossessedBodyNames;
  static inline std::vector<std::int32_t> BodyIdListA;
  static inline std::vector<std::int32_t> BodyIdListB;
  static inline RollbackDataT Rollback;
  static inline std::int64_t LastSwitchedBodyId = -1;
  // Take-overs of bodies the player had not played before.
  static inline std::int32_t NewBodyTakeOvers = 0;
  static inline float SavedStatMultiplier = 1.0f;
  static inline std::vector<CharaKillCountT> KillCounts;
  static inline RevExpT RevExp;
  static inline std::int32_t LocaleIndex = 0;
  static inline std::int32_t CappedTotal = 0;
  static inline bool MilestoneCapReached = false;

  static void SetAuxFactor(float value) { AuxFactor = value; }
  static void SetStatMultiplier(float value) { StatMultiplier = value; }

  // The current save's last-map record, or a new empty one.
  static LastMapInfoT GetLastMapInfo();
  // The current save's first effect list (empty without a save or list).
  static std::vector<std::int32_t> GetSavedFirstEffectList();
  static std::int32_t GetMilestoneLevel();
  static void SetSoulLevel(std::int32_t level, bool notify);

  static bool ComputeAlternateFlag();
  static void InitMarkerValues();
  static void RefreshMarkerValues();
  // Gives up the residual-thoughts quests: their step flags are removed and pending increments dropped.
  static void ResetActiveQuests();

  static void AddRevExp(std::int32_t n);
  static void AddBodyId(std::int32_t id);
  static bool HasBodyIdA(std::int32_t id);
  static bool HasBodyIdB(std::int32_t id);
  static void IncrementNewPossessionCount() { ++NewPossessionCount; }
  static void IncrementCounter280() { ++NewBodyTakeOvers; }

  // SaveExists = the list holds a save.
  static void UpdateAnyMatchFlag(const std::vector<std::shared_ptr<GameSaveData>>& saves);
  // The slot of the latest save (ties keep the earlier), -1 when the list holds none.
  static std::int32_t FindLatestSlot(const std::vector<std::shared_ptr<GameSaveData>>& saves);

  static void ClearTextTableC() { TextTableC.clear(); }

  // Day-phase clock. Nothing while a residual-thoughts quest is active or the current quest
  // progress has a change pending; an armed (or missing) phase key advances the phase count. The
  // phase after the week's last is the first of day 1 again.
  static void AdvanceDayPhase();
  // Back to phase 1 of day 1 with the run's carried state emptied; totals and quest records stay.
  static void ResetRunState();
  // A new cycle: the run is reset and the counters cleared (kept, but for FixedTexts, in mode 8).
  static void RestartCycle();
  // When the cycle key is armed: disarms it, restarts the cycle and unlocks the flag's
  // achievement; true then.
  static bool AdvanceTextFlag(std::string_view name);
  // Back to the start: run, counters, objective and special mode reset, then a rollback capture.
  static void RestartFromBeginning();
  // MilestoneLevel = 1 + the event player's reached milestone flags; the cap flag follows.
  static void RefreshMilestoneLevel();
  // Adds n; past 999,999 the total stops at 1,000,000 and the total achievement unlocks.
  static void AddCappedTotal(std::int32_t n);
  // Counts a take-over of the body in the play records.
  static void CountPossession(std::int64_t bodyId);
  // SaveExists from a fresh read of every slot (false when the read fails).
  static void RefreshSaveExists();
  // FindLatestSlot over the save service's slot cache (-1 before it is initialised).
  static std::int32_t FindLatestCachedSlot();
  // Marks tutorial n as seen in TextTableA.
  static void MarkTableValue(std::int32_t n);
  // Whether tutorial n's entry parses as an integer above 0.
  static bool IsTableValuePositive(std::int32_t n);
  // A view over the three text tables themselves.
  static LocalizedTextMaps SnapshotTextTables();

  // Rollback snapshot: text table A, body list A and the flag totals.
  static void CaptureRollback();
  // After a load, once the milestone cap is reached: the tracked flags the snapshot lacks, and
  // the cap body.
  static void RecordTrackedFlagsInRollback();
  // Back to the snapshot, with the progress of the accepted quests added; the rest of the run reset.
  static void RestoreFromRollback();
  // Safe to call from a write's continuation.
  static void MarkSlotSaved(std::int32_t slot);
  static bool IsSlotSaved(std::int32_t slot);
  static void ClearSavedSlots();

  // ---- Save import and export; the load, new-game and save flows (GameStateSave.cpp) ----
  // The scene a new game starts in.
  static constexpr const char* StartSceneName = "Village_Day";
  // Saves at or below this format version get their body lists and rollback values rebuilt.
  static constexpr std::int32_t LastOldFormatVersion = 3;

  // Loads the slot at once; false (store unchanged) when it cannot be read.
  static bool Load(std::int32_t slot);
  static std::shared_ptr<GameSaveData> TryLoadSlot(std::int32_t slot);
  // Makes the save current and the store its copy; false without a save.
  static bool LoadFrom(const std::shared_ptr<GameSaveData>& save);
  // The slot file, or its backup; false when neither can be read. Errors fault the task.
  static task::Task<bool> LoadAsync(std::int32_t slot);
  // Loads the latest save of the slot cache; false when it holds none.
  static bool ContinueFromCachedSave();
  static void NewGame(std::int32_t slot);
  static void ApplySave(const std::shared_ptr<GameSaveData>& save);
  static void ImportValues(const std::shared_ptr<GameSaveData>& save);
  // Rebuilds the body lists and rollback values of a save of format version 3 or lower.
  static void MigrateOldSave(GameSaveData& save);
  static void RestoreWallet();
  static void FillNewGameDefaults(GameSaveData& save);
  static void Export(GameSaveData& save, std::int64_t mapNumber, const engine::Vector3& position);
  static void ExportFlags(GameSaveData& save);

  // The save flows answer whether the slot file was written; errors fault their task.
  // Writes the store into the current save, which becomes a slot-0 copy first when needed.
  static task::Task<bool> SaveAsync(std::int64_t mapNumber, engine::Vector3 position);
  static task::Task<bool> SaveForMapAsync(std::int64_t mapId);
  // Writes the store into a new save for the slot; the current save stays as it is.
  static task::Task<bool> SaveToSlotAsync(std::int64_t mapNumber, engine::Vector3 position, std::int32_t slot);
  // Writes the save and, when that worked, marks its slot as saved.
  static task::Task<bool> WriteSaveAsync(std::shared_ptr<GameSaveData> save);

  // Empty the target, then copy every entry with a name that is not blank (a later duplicate wins).
  static void LoadIntFlags(const std::optional<std::vector<IntFlagT>>& entries, FlagStore::CounterMap& target);
  static void LoadStringFlags(const std::optional<std::vector<StringFlagT>>& entries, TextTable& target);
  // Empty the list, then append one entry per map entry in map order.
  static void SaveIntFlags(const FlagStore::CounterMap& source, std::optional<std::vector<IntFlagT>>& entries);
  static void SaveStringFlags(const TextTable& source, std::optional<std::vector<StringFlagT>>& entries);
  // ---- end of the save block ----

private:
  static inline std::mutex savedSlotsMutex_;
};

}  // namespace orvane
