/*
 * Implements the in-memory save of one slot: building it new or from bytes, editing its name-keyed
 * and set-like lists, and packing it back into a FlatBuffers payload. FromBytes copies and checks
 * the bytes, then the loading constructor unpacks them into the inherited fields. Edits change
 * those fields and leave the stored buffer alone until Serialize builds a new one. The format
 * version is reconciled at construction and stamped as current when saving.
 */
#include "save/GameSaveData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "save/RollbackDataExtensions.h"
#include "save/format/SaveBufferReader.h"

namespace orvane {

namespace {

// The entry operations need their lists; a missing one is a null access.
template <class T>
std::vector<T>& Present(std::optional<std::vector<T>>& list) {
  if (!list) throw engine::NullReferenceException();
  return *list;
}
template <class T>
const std::vector<T>& Present(const std::optional<std::vector<T>>& list) {
  if (!list) throw engine::NullReferenceException();
  return *list;
}

// Takes out the first match and keeps the order of the others. If a loaded list holds the value
// twice, one copy stays and the matching Contains method still answers true.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

template <class Entry>
auto FindByName(std::vector<Entry>& list, const std::string& name) {
  return std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Name == name; });
}

}  // namespace

// The lists edited below must exist, even if empty, because Present throws on a missing one.
// Rollback is also made before the version step, which would otherwise create and clear one
// itself.
GameSaveData::GameSaveData(std::int32_t slot) : slot_(slot) {
  LastMap = std::make_shared<LastMapInfoT>();
  TextTableAEntries.emplace();
  TextTableCEntries.emplace();
  FlagCounters.emplace();
  SecondaryFlagCounters.emplace();
  CharaStatuses.emplace();
  TextTableBEntries.emplace();
  IntList30.emplace();
  FlagStringSetB.emplace();
  CollectionListA.emplace();
  CollectionListB.emplace();
  CollectionListC.emplace();
  CollectionListD.emplace();
  FlagIdSet.emplace();
  PersistentEventCharacters.emplace();
  Affections.emplace();
  BodyIdListA.emplace();
  IntList47.emplace();
  IntList53.emplace();
  BodyTagIds.emplace();
  FlagStringSetA.emplace();
  BrokenMapObjectList.emplace();
  BodyIdListB.emplace();
  CharacterFoods.emplace();
  CharaKillCounts.emplace();
  ItemListA.emplace();
  ItemListB.emplace();
  CurrentPlayRecord = std::make_shared<PlayRecordT>();
  FoodEffect = std::make_shared<FoodEffectEntityT>();
  Rollback = std::make_shared<RollbackDataT>();
  RevExpRecord = std::make_shared<RevExpT>();
  ReconcileFormatVersion(false);
}

GameSaveData::GameSaveData(std::int32_t slot, const save::SaveDataBuffer& root, SaveBufferPtr buffer)
    : buffer_(std::move(buffer)), slot_(slot) {
  // Reads the member, because the buffer parameter has already been moved from. The budget is the
  // payload's size, or 0 without a buffer.
  UnpackBudget budget(buffer_ ? buffer_->size() : 0);
  SaveDataBufferT::UnPackTo(root, *this, &budget);
  // Replaces whatever the loaded payload held in this field.
  Reserved0 = -1;
  ReconcileFormatVersion(true);
}

std::shared_ptr<GameSaveData> GameSaveData::FromBytes(std::int32_t slot, std::span<const std::uint8_t> bytes) {
  // An owned copy: vector storage is aligned for the verifier, and the save keeps it as Buffer.
  auto buffer = std::make_shared<const SaveBytes>(bytes.begin(), bytes.end());
  // The root is a view into the copied bytes, so that copy must outlive the unpacking; the local
  // pointer and the save both hold it.
  const auto* root = SaveBufferReader::GetRootAsSaveDataBuffer(*buffer);
  if (root == nullptr) return nullptr;
  try {
    return std::make_shared<GameSaveData>(slot, *root, buffer);
  } catch (const UnpackBudget::Exceeded&) {
    // A payload that unpacks into too much is reported like an unreadable one, so callers have a
    // single failure to handle.
    return nullptr;
  }
}

// Runs at the end of both constructors, after the fields are filled, since it reads FormatVersion,
// Rollback and the play record.
void GameSaveData::ReconcileFormatVersion(bool loaded) {
  if (!Rollback) {
    Rollback = std::make_shared<RollbackDataT>();
    RollbackDataExtensions::Clear(*Rollback);
  }
  if (!loaded) {
    FormatVersion = CurrentFormatVersion;
    return;
  }
  // Remembers the version the data came with. After loading version 5, both DataVersion and
  // FormatVersion stay 5 until StampFormatVersion sets them to 8.
  dataVersion_ = FormatVersion;
  if (FormatVersion == CurrentFormatVersion) return;
  engine::Debug::LogFormat("Save slot {}: format version {} loaded, current version is {}", slot_, FormatVersion,
                           CurrentFormatVersion);
  engine::Debug::Log("Save data version " + std::to_string(FormatVersion) + " is upgraded to version " +
                     std::to_string(CurrentFormatVersion));
  // Version 0 data has this counter restarted; data of other versions keeps its value. A save
  // without a play record has nothing to restart.
  if (FormatVersion == 0 && CurrentPlayRecord) CurrentPlayRecord->IntValue26 = 0;
}

void GameSaveData::Serialize() {
  flatbuffers::FlatBufferBuilder builder(1);
  Reserved0 = -1;
  // Must come before Pack, which copies FormatVersion from this object into the payload.
  StampFormatVersion(*this);
  builder.Finish(SaveDataBufferT::Pack(builder, this));
  // The finished bytes are copied out because the builder frees its memory on return. A new vector
  // replaces the old one instead of changing it, so whoever still holds the earlier buffer keeps
  // intact bytes.
  buffer_ = std::make_shared<const SaveBytes>(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// The target may be a table other than this save; this save's own versions are brought along so
// that the two agree.
void GameSaveData::StampFormatVersion(SaveDataBufferT& target) {
  target.FormatVersion = CurrentFormatVersion;
  FormatVersion = CurrentFormatVersion;
  dataVersion_ = CurrentFormatVersion;
}

void GameSaveData::SetStringFlag(StringFlagList& list, const std::string& name, std::optional<std::string> text) {
  auto& entries = Present(list);
  const auto it = FindByName(entries, name);
  // Updating in place keeps one entry per name and its position in the list. A null text is stored
  // as a value and does not remove the entry.
  if (it == entries.end()) entries.push_back(StringFlagT{name, std::move(text)});
  else
    it->Value = std::move(text);
}

void GameSaveData::SetIntFlag(IntFlagList& list, const std::string& name, std::int32_t value) {
  auto& entries = Present(list);
  const auto it = FindByName(entries, name);
  if (it == entries.end()) entries.push_back(IntFlagT{name, value});
  else
    it->Value = value;
}

bool GameSaveData::TryGetStringFlag(const StringFlagList& list, const std::string& name,
                                    std::optional<std::string>& text) {
  for (const auto& entry : Present(list)) {
    if (entry.Name == name) {
      text = entry.Value;
      return true;
    }
  }
  // Clears what the caller's variable held before, so a miss cannot pass on an old text.
  text.reset();
  return false;
}

bool GameSaveData::TryGetIntFlag(const IntFlagList& list, const std::string& name, std::int32_t& value) {
  for (const auto& entry : Present(list)) {
    if (entry.Name == name) {
      value = entry.Value;
      return true;
    }
  }
  // A miss gives 0, which a stored entry may hold too; the return value tells them apart.
  value = 0;
  return false;
}

void GameSaveData::SetTextA(const std::string& name, std::optional<std::string> text) {
  SetStringFlag(TextTableAEntries, name, std::move(text));
}
void GameSaveData::SetTextC(const std::string& name, std::optional<std::string> text) {
  SetStringFlag(TextTableCEntries, name, std::move(text));
}
void GameSaveData::SetTextB(const std::string& name, std::optional<std::string> text) {
  SetStringFlag(TextTableBEntries, name, std::move(text));
}

// Null means either no entry or an entry with a null text. Callers that must know which use
// TryGetTextA.
std::optional<std::string> GameSaveData::GetTextA(const std::string& name) const {
  std::optional<std::string> text;
  TryGetStringFlag(TextTableAEntries, name, text);
  return text;
}
std::optional<std::string> GameSaveData::GetTextC(const std::string& name) const {
  std::optional<std::string> text;
  TryGetStringFlag(TextTableCEntries, name, text);
  return text;
}
std::optional<std::string> GameSaveData::GetTextB(const std::string& name) const {
  std::optional<std::string> text;
  TryGetStringFlag(TextTableBEntries, name, text);
  return text;
}

bool GameSaveData::TryGetTextA(const std::string& name, std::optional<std::string>& text) const {
  return TryGetStringFlag(TextTableAEntries, name, text);
}
bool GameSaveData::TryGetTextC(const std::string& name, std::optional<std::string>& text) const {
  return TryGetStringFlag(TextTableCEntries, name, text);
}
bool GameSaveData::TryGetTextB(const std::string& name, std::optional<std::string>& text) const {
  return TryGetStringFlag(TextTableBEntries, name, text);
}

// Clearing empties the list but keeps it present, so later Set calls still find a list to write
// to.
void GameSaveData::ClearTextA() { Present(TextTableAEntries).clear(); }
void GameSaveData::ClearTextC() { Present(TextTableCEntries).clear(); }
void GameSaveData::ClearTextB() { Present(TextTableBEntries).clear(); }

void GameSaveData::SetFlagCounter(const std::string& name, std::int32_t value) {
  SetIntFlag(FlagCounters, name, value);
}
void GameSaveData::SetSecondaryFlagCounter(const std::string& name, std::int32_t value) {
  SetIntFlag(SecondaryFlagCounters, name, value);
}
void GameSaveData::ClearFlagCounters() { Present(FlagCounters).clear(); }
void GameSaveData::ClearSecondaryFlagCounters() { Present(SecondaryFlagCounters).clear(); }

void GameSaveData::AddFlagString(const std::string& text) {
  auto& list = Present(FlagStringSetB);
  // The list serves as a set: the linear search keeps a text from being added twice, and new texts
  // go to the end.
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}
bool GameSaveData::ContainsFlagString(const std::string& text) const {
  const auto& list = Present(FlagStringSetB);
  return std::find(list.begin(), list.end(), text) != list.end();
}
bool GameSaveData::RemoveFlagString(const std::string& text) { return RemoveFirst(Present(FlagStringSetB), text); }
void GameSaveData::ClearFlagStrings() { Present(FlagStringSetB).clear(); }

void GameSaveData::AddFlagId(std::int64_t id) {
  auto& list = Present(FlagIdSet);
  // Same set rule as for the flag strings: adding 5 to 3, 5 leaves the list as it is, adding 7
  // gives 3, 5, 7.
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
bool GameSaveData::ContainsFlagId(std::int64_t id) const {
  const auto& list = Present(FlagIdSet);
  return std::find(list.begin(), list.end(), id) != list.end();
}
bool GameSaveData::RemoveFlagId(std::int64_t id) { return RemoveFirst(Present(FlagIdSet), id); }
void GameSaveData::ClearFlagIds() { Present(FlagIdSet).clear(); }

void GameSaveData::ResetIntValue26() {
  // A missing play record is treated as a null access, like a missing list in Present.
  if (!CurrentPlayRecord) throw engine::NullReferenceException();
  CurrentPlayRecord->IntValue26 = 0;
}

}  // namespace orvane
