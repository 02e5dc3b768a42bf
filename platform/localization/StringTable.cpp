/*
 * Holds the entries of string and asset tables by numeric id, with the mapping from key to id kept
 * in shared data outside any one table. A lookup by key first asks the shared data for the id and
 * then searches the table's own entries, so a key can be known there and still have no entry in
 * this table. Smart string entries also fill in their numbered placeholders here.
 */
#include "localization/StringTable.h"

namespace localization {

int64_t SharedTableData::GetOrAddId(const std::string& key) {
  if (auto it = ids_.find(key); it != ids_.end()) return it->second;
  // Ids run 1, 2, 3 in the order keys are first seen. Keys are never removed from this map, so
  // size plus one is always unused, and 0 stays free to mean unknown.
  const int64_t id = static_cast<int64_t>(ids_.size()) + 1;
  ids_.emplace(key, id);
  return id;
}

int64_t SharedTableData::GetId(const std::string& key) const {
  auto it = ids_.find(key);
  return it == ids_.end() ? 0 : it->second;
}

// Searches all keys in turn, since the map is indexed only by key; an unknown id gives an empty
// string.
std::string SharedTableData::GetKey(int64_t id) const {
  for (const auto& [k, v] : ids_)
    if (v == id) return k;
  return {};
}

// The shared data must not be null, as it is used at once for the name: collection "Menu" with
// locale "en" becomes "Menu_en".
void LocalizationTable::Setup(std::shared_ptr<SharedTableData> shared, localization::LocaleIdentifier locale) {
  shared_ = std::move(shared);
  locale_ = std::move(locale);
  set_name(shared_->TableCollectionName() + "_" + locale_.Code());
}

std::string StringTableEntry::Key() const { return table_ ? table_->SharedData()->GetKey(keyId_) : std::string(); }

// With one argument "Ann", "Hi {0}, {5}" becomes "Hi Ann, {5}": a placeholder with no matching
// argument stays as written. Inserted arguments aren't scanned for placeholders themselves.
std::string StringTableEntry::GetLocalizedString(const std::vector<std::string>& args) const {
  if (!isSmart_) return value_;
  std::string out;
  for (size_t i = 0; i < value_.size(); ++i) {
    if (value_[i] == '{') {
      const size_t close = value_.find('}', i);
      if (close != std::string::npos) {
        const std::string inner = value_.substr(i + 1, close - i - 1);
        // Accepts one to five digits, which keeps stoul from throwing on text or on a number too
        // large.
        if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos && inner.size() < 6) {
          const size_t n = std::stoul(inner);
          if (n < args.size()) {
            out += args[n];
            // Moves to the closing brace; the loop's increment then steps past it.
            i = close;
            continue;
          }
        }
      }
    }
    out.push_back(value_[i]);
  }
  return out;
}

StringTableEntry* StringTable::GetEntry(const std::string& key) {
  const int64_t id = shared_->GetId(key);
  return id ? GetEntry(id) : nullptr;
}

const StringTableEntry* StringTable::GetEntry(const std::string& key) const {
  return const_cast<StringTable*>(this)->GetEntry(key);
}

StringTableEntry* StringTable::GetEntry(int64_t keyId) {
  auto it = entries_.find(keyId);
  return it == entries_.end() ? nullptr : it->second.get();
}

StringTableEntry* StringTable::GetEntryFromReference(const TableEntryReference& ref) {
  // A key takes precedence over an id when a reference has both. An empty reference looks up id 0,
  // which AddEntry never assigns.
  return ref.Key.empty() ? GetEntry(ref.KeyId) : GetEntry(ref.Key);
}

StringTableEntry* StringTable::AddEntry(const std::string& key, std::string value) {
  const int64_t id = shared_->GetOrAddId(key);
  auto& slot = entries_[id];
  // An existing entry is updated in place, so pointers to it stay valid and its smart flag is
  // kept.
  if (slot) slot->set_Value(std::move(value));
  else slot = std::make_unique<StringTableEntry>(this, id, std::move(value));
  return slot.get();
}

bool StringTable::RemoveEntry(const std::string& key) {
  const int64_t id = shared_->GetId(key);
  // Only this table's entry goes; the key keeps its id in the shared data, where other locales'
  // tables rely on it.
  return id && entries_.erase(id) > 0;
}

std::string AssetTableEntry::Key() const { return table_ ? table_->SharedData()->GetKey(keyId_) : std::string(); }

AssetTableEntry* AssetTable::GetEntry(const std::string& key) {
  const int64_t id = shared_->GetId(key);
  return id ? GetEntry(id) : nullptr;
}

AssetTableEntry* AssetTable::GetEntry(int64_t keyId) {
  auto it = entries_.find(keyId);
  return it == entries_.end() ? nullptr : it->second.get();
}

AssetTableEntry* AssetTable::GetEntryFromReference(const TableEntryReference& ref) {
  return ref.Key.empty() ? GetEntry(ref.KeyId) : GetEntry(ref.Key);
}

AssetTableEntry* AssetTable::AddEntry(const std::string& key, std::string address) {
  const int64_t id = shared_->GetOrAddId(key);
  auto& slot = entries_[id];
  // As in StringTable, adding a key again changes the existing entry's address and keeps the same
  // object.
  if (slot) slot->SetAssetOverride(std::move(address));
  else slot = std::make_unique<AssetTableEntry>(this, id, std::move(address));
  return slot.get();
}

}  // namespace localization
