// The game-state store's save import and export, and the load, new-game and save flows.
#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "foundation/scene/SceneDirectoryBase.h"
#include "foundation/character/PlayerControllerAccess.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/scene/ICounterSource.h"
#include "foundation/state/PersistentEventCharacterList.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"
#include "foundation/state/GameState.h"
#include "foundation/state/GameStateLinks.h"
#include "foundation/state/IActiveEffectList.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/PossessionGroup.h"
#include "save/AchievementService.h"
#include "save/RollbackDataExtensions.h"
#include "save/SaveManager.h"
#include "foundation/state/SaveTimeText.h"

namespace orvane {

namespace {

using engine::Debug;

// Leaves the optional holding an empty list, so the saved field is present rather than absent. The
// returned reference points into the optional and is valid as long as the optional keeps its
// value.
template <class T>
std::vector<T>& Emptied(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  list->clear();
  return *list;
}

// An absent list reads as empty, and the result is a separate vector. The store can therefore
// change what it imported without altering the save it came from.
template <class T>
std::vector<T> CopyOf(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>();
}

bool InList(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A copy of the four lists; a missing one is copied as an empty list.
RollbackDataT CopyOfSnapshot(const RollbackDataT& snapshot) {
  // The lists are copied by value, so the result shares none of them with its source. Filling in
  // the missing ones lets later code dereference the lists without testing each optional.
  RollbackDataT copy = snapshot;
  if (!copy.IdList) copy.IdList.emplace();
  if (!copy.IntFlags) copy.IntFlags.emplace();
  if (!copy.StringFlags) copy.StringFlags.emplace();
  if (!copy.ExtraIdList) copy.ExtraIdList.emplace();
  return copy;
}

// A borrowed pointer, null while there is no master data host. Callers test it before a lookup and
// must not delete it.
MasterDataHost* Host() { return MasterDataHost::HasInstance() ? MasterDataHost::Instance().get() : nullptr; }

// The character's status component writes its current status into the status registry.
void WriteBackStatus(const engine::Ref<CharacterBase>& character) {
  if (!character) return;
  // The component already held in the character's component set is preferred; GetComponent is the
  // fallback when the set or its entry is missing. A character without a status component is
  // passed over.
  const engine::Ref<CharacterComponent> status = character->Components && character->Components->Component
                                                     ? character->Components->Component
                                                     : character->GetComponent<CharacterComponent>();
  if (status) status->WriteBackStatus();
}

// Before a save: the player's character, then every character of the scene's registry, write their
// statuses back; then the item service writes its inventory ids and wallet back.
void WriteBackLiveState() {
  const auto directory = GlobalGameState::SceneObjects();
  // Without a scene directory or registry no status is written back, but the item step below still
  // runs, because it does not depend on the scene.
  if (directory && directory->Registry) {
    if (const auto player = PlayerControllerAccess::InScene()) WriteBackStatus(PlayerControllerAccess::DrivenCharacter(*player));
    for (const auto& character : directory->RegisteredCharacters()) WriteBackStatus(character);
  }
  if (GameStateLinks::StoreItems) GameStateLinks::StoreItems();
}

// A saved list keyed by character, the first entry of each character only (two statuses would stop
// the registry's import halfway; two placements would leave one behind after a removal). A later
// entry is dropped with a warning.
template <class Entry>
std::vector<Entry> OnePerCharacter(const std::optional<std::vector<Entry>>& saved, const char* what) {
  // Entries keep their saved order. Characters 5, 7, 5 come out as 5, 7, and the second 5 is
  // logged. The list inside the save is left as it was.
  std::vector<Entry> kept;
  if (!saved) return kept;
  for (const auto& entry : *saved) {
    const bool seen =
        std::any_of(kept.begin(), kept.end(), [&](const Entry& e) { return e.CharaId == entry.CharaId; });
    if (seen)
      Debug::LogWarningFormat("GameState: the save holds character {} twice; the later {} is dropped", entry.CharaId,
                              what);
    else
      kept.push_back(entry);
  }
  return kept;
}

// A new save for slot 0 holding what the current save was read from (or holds, for a save that
// was never read from a file).
std::shared_ptr<GameSaveData> CopyIntoSlot0(const GameSaveData& save) {
  // The bytes the save already has are preferred. Without them a scratch copy is serialised, so
  // the save passed in stays unchanged.
  SaveBufferPtr bytes = save.Buffer();
  if (!bytes) {
    GameSaveData scratch = save;
    scratch.Serialize();
    bytes = scratch.Buffer();
  }
  auto copy = bytes ? GameSaveData::FromBytes(0, *bytes) : nullptr;
  // Throwing here, before anything is returned, means SaveAsync keeps its old CurrentSave when the
  // copy fails.
  if (!copy) throw std::runtime_error("GameState: the save of slot " + std::to_string(save.Slot()) +
                                      " cannot be copied into slot 0");
  return copy;
}

// Fields the export does not write, carried from the current save into a copy for another slot.
void CarryUnexportedFields(const GameSaveData& from, GameSaveData& to) {
  // SaveToSlotAsync needs this because it exports into a brand-new save; SaveAsync exports into
  // the current save or a copy of it. The food effect gets its own object, so the two saves do not
  // share one that either could change. A field that Export starts to write can leave this list,
  // and a new field it does not write belongs here.
  to.IntValue43 = from.IntValue43;
  to.IntValue44 = from.IntValue44;
  to.IntValue45 = from.IntValue45;
  to.IntValue46 = from.IntValue46;
  to.FoodEffect = from.FoodEffect ? std::make_shared<FoodEffectEntityT>(*from.FoodEffect) : nullptr;
  to.IntValue51 = from.IntValue51;
  to.FlagStringSetA = from.FlagStringSetA;
}

// A value of the save the game cannot start from is refused with one warning; the store takes the
// new-game value instead.
std::int32_t Usable(std::int32_t value, std::int32_t min, std::int32_t max, std::int32_t fallback, const char* what) {
  // Both bounds are accepted values. A day phase of 1 passes the range 0 to 1, while 3 is logged
  // and replaced by the fallback 0.
  if (value >= min && value <= max) return value;
  Debug::LogWarning(fmt::format("GameState: the save's {} {} is outside {} to {}; {} is used", what, value, min, max,
                                fallback));
  return fallback;
}

}  // namespace

// ---- Loading ----

bool GameState::Load(std::int32_t slot) {
  // The read comes first and the store is changed only by LoadFrom, so a slot that cannot be read
  // leaves the running play-through as it is.
  auto save = TryLoadSlot(slot);
  return save && LoadFrom(save);
}

// Returns null when the slot cannot be loaded. The save is not applied here, so a caller can
// inspect it before deciding to pass it to LoadFrom.
std::shared_ptr<GameSaveData> GameState::TryLoadSlot(std::int32_t slot) {
  SaveManager::Initialize();
  std::shared_ptr<GameSaveData> save;
  if (!SaveManager::TryLoad(slot, save)) return nullptr;
  return save;
}

// The common end of the slot, asynchronous and cached loads. The play timer is stopped before the
// saved play time is put in place. The wallet is restored after ApplySave because it is filled
// from Money, which the import sets.
bool GameState::LoadFrom(const std::shared_ptr<GameSaveData>& save) {
  if (!save) return false;
  GlobalGameState::StopPlayTimer();
  CurrentSave = save;
  GlobalGameState::SetPlayTimeSeconds(save->PlayTimeSeconds);
  ApplySave(save);
  RestoreWallet();
  InitMarkerValues();
  Debug::LogFormat("GameState: loaded the save of slot {}", save->Slot());
  const auto achievements = AchievementService::Instance();
  achievements->SyncOnLoad();
  achievements->CheckCollection();
  // This has to follow ApplySave: it reads the imported special mode, cap flag and counters, and
  // it adds to Rollback, which the import replaces as a whole.
  RecordTrackedFlagsInRollback();
  return true;
}

// The store stays untouched while the read is under way; it changes only once a save has arrived
// and LoadFrom runs.
task::Task<bool> GameState::LoadAsync(std::int32_t slot) {
  SaveManager::Initialize();
  auto save = co_await SaveManager::LoadAsync(slot);
  if (!save) co_return false;
  co_return LoadFrom(save);
}

// The save is matched by its own slot number, not by its position in the cache, and null entries
// are skipped. The cached object itself becomes CurrentSave, not a copy, so a later export into
// CurrentSave changes the cached object too. A negative slot is taken as nothing to continue from.
bool GameState::ContinueFromCachedSave() {
  const std::int32_t slot = FindLatestCachedSlot();
  const auto cached = SaveManager::Slots();
  if (slot < 0 || !cached) return false;
  for (const auto& save : *cached)
    if (save && save->Slot() == slot) return LoadFrom(save);
  return false;
}

// ---- New game ----

void GameState::NewGame(std::int32_t slot) {
  // The start map is the one whose scene name, or alternative scene name, equals StartSceneName.
  // Its id becomes the current map before the store is filled.
  MapData start;
  if (auto* host = Host()) {
    start = host->Find<MapData>([](const MapData& map) {
      return MapData::Text(map->SceneName()) == StartSceneName || MapData::Text(map->SceneNameAlt()) == StartSceneName;
    });
  }
  GlobalGameState::SetCurrentMapId(start->Id());
  SaveManager::Initialize();
  // The new save takes the same route as a loaded one: defaults are written into it and ApplySave
  // copies them to the store. Nothing is written to a slot here, and the achievement and
  // tracked-flag steps of LoadFrom are not run.
  auto save = std::make_shared<GameSaveData>(slot);
  FillNewGameDefaults(*save);
  ApplySave(save);
  RestoreWallet();
  InitMarkerValues();
}

// Sets the save's fields and also clears the store's quest records, so it must not be called for a
// save while another play-through is to go on.
void GameState::FillNewGameDefaults(GameSaveData& save) {
  save.PlayTimeSeconds = 0.0f;
  save.MilestoneLevel = 1;
  save.SpecialModeId = NoSpecialMode;
  save.FullCycleCount = 1;
  save.CycleParity = 0;
  save.CycleCount = 0;
  save.IntValue8 = 0;
  save.SoulLevel = 1;
  save.IntValue10 = 0;
  save.GrowthPoints = 0;
  save.SavedMapId = 29;
  save.StrengthGrowthLevel = 1;
  save.IntValue13 = 0;
  save.TrunkGrowthLevel = 1;
  save.IntValue15 = 0;
  save.IntValue41 = 0;
  save.StringValue21.reset();
  save.TargetKeyName.reset();
  save.IntValue22 = 0;
  save.CounterValue = 0;
  save.IntValue28 = 0;
  save.ActiveBodyId = -1;
  save.StatMultiplier = 1.0f;
  Emptied(save.CharaStatuses);
  Emptied(save.PersistentEventCharacters);
  Emptied(save.IntList30);
  Emptied(save.Affections);
  save.FloatValue39 = 0.0f;
  save.IntValue43 = save.IntValue44 = save.IntValue45 = save.IntValue46 = 0;
  Emptied(save.CharacterFoods);
  FlagStore::ClearSaveLists(save);
  // Collection belongs to the store, not to this save; ApplySave fills it again from the save's
  // own lists.
  Collection.ClearAll();
  Emptied(save.BodyIdListA);
  Emptied(save.IntList47);
  save.CurrentPlayRecord = nullptr;
  save.BoolValue49 = false;
  save.FoodEffect = std::make_shared<FoodEffectEntityT>();
  save.IntValue51 = -1;
  save.IntValue57 = -1;
  Emptied(save.BodyIdListB);
  const auto* host = Host();
  const auto groups = host ? host->GetAll<PossessionGroup>() : nullptr;
  if (groups) {
    // Each starting body goes into both lists. The direct push_back relies on Emptied having
    // created the two lists above.
    for (const std::int32_t body : PossessionGroup::NewGameBodies(*groups)) {
      save.BodyIdListA->push_back(body);
      save.BodyIdListB->push_back(body);
    }
  } else {
    Debug::LogWarning("GameState: no PossessionGroup table, the new game starts without bodies");
  }
  save.FormatVersion = GameSaveData::CurrentFormatVersion;
  // MigrateOldSave decides by the data version. At or below LastOldFormatVersion it would clear
  // the body lists just filled and rebuild them from flags.
  save.SetDataVersion(GameSaveData::CurrentFormatVersion);
  Emptied(save.IntList53);
  Emptied(save.BrokenMapObjectList);
  save.MilestoneOverNine = false;
  if (!save.Rollback) save.Rollback = std::make_shared<RollbackDataT>();
  RollbackDataExtensions::Clear(*save.Rollback);
  save.LongValue61 = -1;
  Emptied(save.CharaKillCounts);
  // The level in force is carried into the new save, so the import that follows reads back the
  // same value and a new game does not change it.
  save.ModeLevel = LocaleIndex;
  Emptied(save.ItemListA);
  Emptied(save.ItemListB);
  save.RevExpRecord = std::make_shared<RevExpT>();
  save.IsQuestActive = false;
  save.CappedTotal = 0;
  save.FloatValue70 = 1.0f;
}

// ---- Import ----

void GameState::ApplySave(const std::shared_ptr<GameSaveData>& save) {
  // The steps run in a fixed order. Migration comes last because it reads text table A and the
  // flag totals, and replaces body lists and rollback values that the earlier steps have just
  // loaded.
  if (!save) throw engine::NullReferenceException();
  CurrentSave = save;
  Debug::LogFormat("GameState: save time {} UTC", SaveTimeText::FormatUtc(save->SaveTimeTicks));
  Debug::Log("GameState: applying the save");
  ImportValues(save);
  Debug::Log("GameState: loading text table A");
  LoadStringFlags(save->TextTableAEntries, TextTableA);
  Debug::Log("GameState: loading text table B");
  LoadStringFlags(save->TextTableBEntries, TextTableB);
  Debug::Log("GameState: loading text table C");
  LoadStringFlags(save->TextTableCEntries, TextTableC);
  Debug::Log("GameState: loading the flag store");
  Flags.Import(*save);
  Debug::Log("GameState: loading the quest records");
  Collection.LoadFrom(*save);
  MigrateOldSave(*save);
}

// Copies the save's fields into the store; Export is the reverse, so a field added to one normally
// needs its partner in the other. The save comes as a shared pointer because PlayRecords binds to
// it. Lists are copied with CopyOf, which turns an absent one into an empty one.
void GameState::ImportValues(const std::shared_ptr<GameSaveData>& savePtr) {
  if (!savePtr) throw engine::NullReferenceException();
  GameSaveData& save = *savePtr;
  PlayTimeSeconds = save.PlayTimeSeconds;
  GlobalGameState::SetPlayTimeSeconds(save.PlayTimeSeconds);
  MilestoneLevel = save.MilestoneLevel;
  SpecialModeId = save.SpecialModeId;
  // The days the map graph's flow can start on: 0, and 1 to 7 in either phase.
  DayNumber = Usable(save.FullCycleCount, 0, LastDay, 1, "day");
  // The only accepted phases are 0 and 1; a save with 2 starts in phase 0, with a warning.
  DayPhase = Usable(save.CycleParity, 0, 1, 0, "day phase");
  PhaseCount = save.CycleCount;
  Money = save.IntValue8;
  SoulLevel = save.SoulLevel;
  SoulExperience = save.IntValue10;
  GrowthPoints = save.GrowthPoints;
  SoulPercent = save.IntValue41;
  StrengthStep = save.StrengthGrowthLevel;
  SoulCounterA = save.IntValue13;
  TrunkStep = save.TrunkGrowthLevel;
  SoulCounterB = save.IntValue15;
  ActiveBodyId = save.ActiveBodyId;
  StatMultiplier = save.StatMultiplier;
  NewPossessionCount = save.IntValue28;
  InventoryItemIds = CopyOf(save.IntList30);
  // An absent text becomes an empty string. Export maps it the other way, so a missing objective
  // stays missing after a load and a save.
  ObjectiveText.SetValue(save.StringValue21.value_or(std::string()));
  ObjectiveMapId.SetValue(save.IntValue22);
  ObjectiveTargetName.SetValue(save.TargetKeyName.value_or(std::string()));
  SoulSkillMask = save.CounterValue;
  // The link receives a function that filters the statuses, not the list itself, so the registry's
  // import gets one status per character. When the link is unset the step is skipped.
  if (GameStateLinks::ImportStatuses)
    GameStateLinks::ImportStatuses([](const GameSaveData& s) { return OnePerCharacter(s.CharaStatuses, "status"); }, save);
  PersistentEventCharacterList::Entries = OnePerCharacter(save.PersistentEventCharacters, "event placement");
  if (GameStateLinks::LoadAffections) GameStateLinks::LoadAffections(save);
  AuxFactor = save.FloatValue39;
  BodyIdListA = CopyOf(save.BodyIdListA);
  BodyIdListB = CopyOf(save.BodyIdListB);
  PurchasedIds = CopyOf(save.IntList47);
  SavedMapId = save.SavedMapId;
  PlayRecords.Bind(savePtr);
  PersistentFlag = save.BoolValue49;
  AuxValue = save.IntValue57;
  KnownCombinationIds = CopyOf(save.IntList53);
  PossessedBodyNames = CopyOf(save.BodyTagIds);
  MilestoneCapReached = save.MilestoneOverNine;
  BrokenMapObjects = CopyOf(save.BrokenMapObjectList);
  // The store gets its own snapshot with all four lists present. Changes to Rollback during play
  // reach the save only through Export.
  Rollback = save.Rollback ? CopyOfSnapshot(*save.Rollback) : CopyOfSnapshot(RollbackDataT());
  LastSwitchedBodyId = save.LongValue61;
  if (GameStateLinks::SetFoodEntries) GameStateLinks::SetFoodEntries(CopyOf(save.CharacterFoods));
  KillCounts = CopyOf(save.CharaKillCounts);
  LocaleIndex = save.ModeLevel;
  // The preset link takes no argument, so LocaleIndex is set before it is called.
  if (GameStateLinks::ApplyModeLevelPreset) GameStateLinks::ApplyModeLevelPreset();
  // The link fills both pointers and its result tells whether they can be used. Without the link,
  // or on a false result, the saved item lists are not loaded.
  if (IActiveEffectList *effectsA = nullptr, *effectsB = nullptr;
      GameStateLinks::ItemEffects && GameStateLinks::ItemEffects(effectsA, effectsB)) {
    effectsA->LoadFrom(CopyOf(save.ItemListA));
    effectsB->LoadFrom(CopyOf(save.ItemListB));
  }
  // The record is created in the save itself when missing, because the next line dereferences it.
  if (!save.RevExpRecord) save.RevExpRecord = std::make_shared<RevExpT>();
  RevExp = *save.RevExpRecord;
  IsQuestActive = save.IsQuestActive;
  CappedTotal = save.CappedTotal;
  SavedStatMultiplier = save.FloatValue70;
  Debug::LogFormat("GameState: milestone level {}, special mode {}, day {}, day phase {}, phase count {}",
                   MilestoneLevel, SpecialModeId, DayNumber, DayPhase, PhaseCount);
}

// Rebuilds body ownership and rollback values for saves up to and including LastOldFormatVersion;
// later ones return at once. It expects the text tables and flags to be loaded already and the
// save's own flag lists to be still as read.
void GameState::MigrateOldSave(GameSaveData& save) {
  if (save.DataVersion() > LastOldFormatVersion) return;
  Debug::LogFormat("GameState: upgrading a save of format version {}", save.DataVersion());
  if (!save.Rollback) save.Rollback = std::make_shared<RollbackDataT>();
  RollbackDataExtensions::Clear(*save.Rollback);
  RollbackDataExtensions::Clear(Rollback);

  // The imported body lists are dropped; the new ones come from a text flag, the flag totals and
  // the character statuses, in that order.
  BodyIdListA.clear();
  BodyIdListB.clear();
  const auto append = [](const std::vector<std::int32_t>& ids) {
    BodyIdListA.insert(BodyIdListA.end(), ids.begin(), ids.end());
    BodyIdListB.insert(BodyIdListB.end(), ids.begin(), ids.end());
  };
  if (const auto key = TextTableA.find(MigrationKey); key != TextTableA.end()) {
    std::int32_t value = 0;
    // A stored text of "1" adds FixedIdList. "0" and text that does not parse add nothing.
    if (ParseUtil::TryParseInt(key->second, value, 0) && value != 0) append(FixedIdList);
  }
  for (const auto& [flag, ids] : IdListsByKey)
    if (Flags.GetTotal(flag) != 0) append(ids);
  if (const auto* host = Host(); host && save.CharaStatuses) {
    for (const auto& status : *save.CharaStatuses) {
      const auto body = host->Get<BodyData>(status.CharaId);
      // A status counts when its character has a row, its body is not listed yet and at least one
      // of its two flags is set. As each body is added at once, two characters sharing a body
      // number add it a single time.
      if (!body.HasBuffer() || InList(BodyIdListA, body->BodyNumber()) || !(status.FlagA || status.FlagB)) continue;
      BodyIdListA.push_back(body->BodyNumber());
      BodyIdListB.push_back(body->BodyNumber());
    }
  }
  // Taken after all three sources have been added, so the snapshot holds the complete rebuilt
  // list.
  RollbackDataExtensions::SetIdList(Rollback, BodyIdListA);

  // Rollback values: each total less its counter (not below 0), or the total without a counter.
  for (const auto& total : CopyOf(save.SecondaryFlagCounters)) {
    // A total of 5 with a counter of 2 gives 3, a total of 2 with a counter of 4 gives 0, and a
    // total of 5 without a counter stays 5. A total of 2147483647 with a counter of -1 would be
    // one too large and is held at 2147483647.
    IntFlagT entry{total.Name, total.Value};
    if (save.FlagCounters) {
      const auto counter = std::find_if(save.FlagCounters->begin(), save.FlagCounters->end(),
                                        [&](const IntFlagT& c) { return c.Name == total.Name; });
      // Taken in 64 bits: a save may hold any total and counter.
      if (counter != save.FlagCounters->end())
        entry.Value = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t{total.Value} - counter->Value, 0, std::numeric_limits<std::int32_t>::max()));
    }
    // The same value goes into the save's snapshot and the store's, so both agree on the counters
    // a rollback returns to.
    save.Rollback->IntFlags->push_back(entry);
    Rollback.IntFlags->push_back(IntFlagT{total.Name, entry.Value});
  }
  RollbackDataExtensions::SetStringFlags(Rollback, TextTableA);
}

// Kept apart from ImportValues so that LoadFrom and NewGame can call it once the whole save has
// been applied. It does nothing while the link is unset.
void GameState::RestoreWallet() {
  if (GameStateLinks::RestoreWallet) GameStateLinks::RestoreWallet(Money);
}

// ---- Export ----

void GameState::ExportFlags(GameSaveData& save) {
  Debug::Log("GameState: writing the text tables, flags and quest records");
  SaveStringFlags(TextTableA, save.TextTableAEntries);
  SaveStringFlags(TextTableB, save.TextTableBEntries);
  SaveStringFlags(TextTableC, save.TextTableCEntries);
  Flags.Export(save);
  Collection.SaveTo(save);
}

// Writes the store into the save it is given, which need not be CurrentSave; it neither changes
// the slot nor writes a file. Statuses and items still held by live objects have to be written
// back first, as both callers do with WriteBackLiveState.
void GameState::Export(GameSaveData& save, std::int64_t mapNumber, const engine::Vector3& position) {
  ExportFlags(save);
  save.PlayTimeSeconds = PlayTimeSeconds;
  save.MilestoneLevel = MilestoneLevel;
  save.SpecialModeId = SpecialModeId;
  save.FullCycleCount = DayNumber;
  save.CycleParity = DayPhase;
  save.CycleCount = PhaseCount;
  save.IntValue8 = Money;
  save.SoulLevel = SoulLevel;
  save.IntValue10 = SoulExperience;
  save.GrowthPoints = GrowthPoints;
  save.IntValue41 = SoulPercent;
  save.StrengthGrowthLevel = StrengthStep;
  save.IntValue13 = SoulCounterA;
  save.TrunkGrowthLevel = TrunkStep;
  save.IntValue15 = SoulCounterB;
  // An empty objective text or target name is stored as none.
  const auto text = [](const std::string& value) { return value.empty() ? std::nullopt : std::optional(value); };
  save.StringValue21 = text(ObjectiveText.Value());
  save.IntValue22 = ObjectiveMapId.Value();
  save.TargetKeyName = text(ObjectiveTargetName.Value());
  save.IntValue28 = NewPossessionCount;
  save.ActiveBodyId = ActiveBodyId;
  save.StatMultiplier = StatMultiplier;
  // With no link the status list is written as empty, not left at its earlier contents. The
  // affections and foods below behave the same way.
  save.CharaStatuses = GameStateLinks::ExportStatuses ? GameStateLinks::ExportStatuses() : std::vector<CharaStatusEntityT>();
  save.PersistentEventCharacters = PersistentEventCharacterList::Entries;
  save.IntList30 = InventoryItemIds;
  save.Affections = GameStateLinks::AffectionEntries ? GameStateLinks::AffectionEntries() : std::vector<AffectionT>();
  save.FloatValue39 = AuxFactor;
  // The field scene's counter source holds the learned mask; outside a field scene the store's own.
  const auto counter = GlobalGameState::Counter();
  save.CounterValue = counter ? counter->LearnedSkillMask() : SoulSkillMask;
  save.SaveTimeTicks = SaveTimeText::UtcNowTicks();
  // A new object is made instead of changing the save's old one, so another holder of the earlier
  // last-map record sees no change. The map number is stored as text, which SaveForMapAsync parses
  // back when it needs it.
  auto lastMap = std::make_shared<LastMapInfoT>();
  lastMap->MapIdText = std::to_string(mapNumber);
  lastMap->PositionX = position.x;
  lastMap->PositionY = position.y;
  lastMap->PositionZ = position.z;
  save.LastMap = lastMap;
  save.BodyIdListA = BodyIdListA;
  save.BodyIdListB = BodyIdListB;
  save.SavedMapId = SavedMapId;
  save.IntList47 = PurchasedIds;
  save.CurrentPlayRecord = PlayRecords.Record();
  save.BoolValue49 = PersistentFlag;
  save.IntValue57 = AuxValue;
  save.IntList53 = KnownCombinationIds;
  save.BodyTagIds = PossessedBodyNames;
  save.MilestoneOverNine = MilestoneCapReached;
  save.BrokenMapObjectList = BrokenMapObjects;
  // A separate copy, so rollback changes made while the write is still under way cannot reach the
  // save being written.
  save.Rollback = std::make_shared<RollbackDataT>(CopyOfSnapshot(Rollback));
  save.LongValue61 = LastSwitchedBodyId;
  save.CharacterFoods = GameStateLinks::FoodEntries ? GameStateLinks::FoodEntries() : std::vector<CharacterFoodDataT>();
  save.CharaKillCounts = KillCounts;
  save.ModeLevel = LocaleIndex;
  if (IActiveEffectList *effectsA = nullptr, *effectsB = nullptr;
      GameStateLinks::ItemEffects && GameStateLinks::ItemEffects(effectsA, effectsB)) {
    effectsA->SaveTo(save);
    effectsB->SaveTo(save);
  }
  save.RevExpRecord = std::make_shared<RevExpT>(RevExp);
  save.IsQuestActive = IsQuestActive;
  save.CappedTotal = CappedTotal;
  save.FloatValue70 = SavedStatMultiplier;
}

// ---- Saving ----

task::Task<bool> GameState::SaveAsync(std::int64_t mapNumber, engine::Vector3 position) {
  Debug::Log("GameState: saving the play-through");
  // Live values must be back in the store before Export reads it. This runs even when the next
  // line then throws for want of a current save.
  WriteBackLiveState();
  if (!CurrentSave) throw std::logic_error("GameState: there is no play-through to save (no current save)");
  // The running play-through always goes to slot 0, whichever slot it came from.
  if (CurrentSave->Slot() != 0) CurrentSave = CopyIntoSlot0(*CurrentSave);
  Export(*CurrentSave, mapNumber, position);
  SaveManager::Initialize();
  const bool written = co_await WriteSaveAsync(CurrentSave);
  co_return written;
}

// Saves at the last recorded position. The map number comes from the map's row, or else from the
// last map's text: with no row and a text of "12" it is 12, and 0 is the default given to the
// parser.
task::Task<bool> GameState::SaveForMapAsync(std::int64_t mapId) {
  const LastMapInfoT lastMap = GetLastMapInfo();
  std::int64_t mapNumber = 0;
  const auto* host = Host();
  const MapData map = host ? host->Get<MapData>(mapId) : MapData();
  if (map.HasBuffer()) mapNumber = map->Id();
  else
    mapNumber = ParseUtil::ToLong(lastMap.MapIdText, 0);
  const engine::Vector3 position(lastMap.PositionX, lastMap.PositionY, lastMap.PositionZ);
  const bool written = co_await SaveAsync(mapNumber, position);
  co_return written;
}

// Leaves CurrentSave as it is, so a later SaveAsync goes on with the earlier play-through save.
// Unlike SaveAsync it can run without a current save; the fields Export does not write then keep a
// new save's values.
task::Task<bool> GameState::SaveToSlotAsync(std::int64_t mapNumber, engine::Vector3 position, std::int32_t slot) {
  SaveManager::Initialize();
  auto save = std::make_shared<GameSaveData>(slot);
  Debug::LogFormat("GameState: saving the play-through into slot {}", slot);
  WriteBackLiveState();
  if (CurrentSave) CarryUnexportedFields(*CurrentSave, *save);
  Export(*save, mapNumber, position);
  const bool written = co_await WriteSaveAsync(save);
  co_return written;
}

// The pointer is taken by value so that the save stays alive while the coroutine is suspended. A
// failed write is logged and returned as false, and the slot is then not marked.
task::Task<bool> GameState::WriteSaveAsync(std::shared_ptr<GameSaveData> save) {
  const bool written = co_await SaveManager::SaveAsync(save);
  // The slot actually written is the one marked.
  if (written) MarkSlotSaved(save->Slot());
  else
    Debug::LogErrorFormat("GameState: the save of slot {} was not written", save ? save->Slot() : -1);
  co_return written;
}

// ---- Entry conversions ----

void GameState::LoadIntFlags(const std::optional<std::vector<IntFlagT>>& entries, FlagStore::CounterMap& target) {
  FlagStore::LoadCounters(entries, target);
}

// Replaces the whole table, so an absent list leaves it empty. Entries with a missing or blank
// name are skipped, which also makes it valid to dereference the name below. With "a" saved as "1"
// and again as "2", the later "2" stays.
void GameState::LoadStringFlags(const std::optional<std::vector<StringFlagT>>& entries, TextTable& target) {
  target.clear();
  if (!entries) return;
  for (const auto& entry : *entries) {
    if (TextUtil::IsNullOrWhiteSpace(entry.Name)) continue;
    target.insert_or_assign(*entry.Name, entry.Value.value_or(std::string()));
    Debug::LogFormat("GameState: loaded {} = {}", *entry.Name, entry.Value.value_or(std::string()));
  }
}

void GameState::SaveIntFlags(const FlagStore::CounterMap& source, std::optional<std::vector<IntFlagT>>& entries) {
  FlagStore::SaveCounters(source, entries);
}

// The saved list is emptied first, so names removed from the table do not linger in the save. An
// empty table gives a present, empty list.
void GameState::SaveStringFlags(const TextTable& source, std::optional<std::vector<StringFlagT>>& entries) {
  auto& list = Emptied(entries);
  for (const auto& [name, value] : source) list.push_back(StringFlagT{name, value});
}

}  // namespace orvane
