#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "localization/Locale.h"
#include "tsl/ordered_map.h"

namespace engine {
template <class T>
class Fields;
}

namespace localization {

// The keys of one table collection and their ids, shared by the tables of every locale.
class SharedTableData {
 public:
  explicit SharedTableData(std::string collectionName) : collectionName_(std::move(collectionName)) {}
  const std::string& TableCollectionName() const { return collectionName_; }
  // The id of a key, added when new.
  int64_t GetOrAddId(const std::string& key);
  int64_t GetId(const std::string& key) const;  // 0 when unknown
  std::string GetKey(int64_t id) const;
  bool Contains(const std::string& key) const { return ids_.contains(key); }

 private:
  std::string collectionName_;
  tsl::ordered_map<std::string, int64_t> ids_;
};

// A name that picks out a table collection.
struct TableReference {
  TableReference() = default;
  TableReference(std::string name) : TableCollectionName(std::move(name)) {}
  TableReference(const char* name) : TableCollectionName(name ? name : "") {}
  std::string TableCollectionName;
  bool IsEmpty() const { return TableCollectionName.empty(); }
  static void DescribeFields(engine::Fields<TableReference>& f);
};

// A key (or a key id) that picks out an entry.
struct TableEntryReference {
  TableEntryReference() = default;
  TableEntryReference(std::string key) : Key(std::move(key)) {}
  TableEntryReference(const char* key) : Key(key ? key : "") {}
  TableEntryReference(int64_t id) : KeyId(id) {}
  std::string Key;
  int64_t KeyId = 0;
  bool IsEmpty() const { return Key.empty() && KeyId == 0; }
  static void DescribeFields(engine::Fields<TableEntryReference>& f);
};

class StringTable;

// One text of a string table.
class StringTableEntry {
 public:
  StringTableEntry(const StringTable* table, int64_t keyId, std::string value)
      : table_(table), keyId_(keyId), value_(std::move(value)) {}
  std::string Key() const;
  int64_t KeyId() const { return keyId_; }
  // The stored text as written.
  const std::string& Value() const { return value_; }
  void set_Value(std::string v) { value_ = std::move(v); }
  bool IsSmart() const { return isSmart_; }
  void set_IsSmart(bool v) { isSmart_ = v; }
  // The text for display: a smart entry has {0}, {1} ... replaced by the arguments.
  std::string GetLocalizedString() const { return GetLocalizedString({}); }
  std::string GetLocalizedString(const std::vector<std::string>& args) const;
  std::string LocalizedValue() const { return GetLocalizedString(); }

 private:
  const StringTable* table_;
  int64_t keyId_;
  std::string value_;
  bool isSmart_ = false;
};

// Base of the tables of one locale of a collection.
class LocalizationTable : public engine::ScriptableObject {
 public:
  const std::string& TableCollectionName() const { return shared_->TableCollectionName(); }
  const localization::LocaleIdentifier& LocaleIdentifier() const { return locale_; }
  const std::shared_ptr<SharedTableData>& SharedData() const { return shared_; }
  void Setup(std::shared_ptr<SharedTableData> shared, localization::LocaleIdentifier locale);

 protected:
  std::shared_ptr<SharedTableData> shared_ = std::make_shared<SharedTableData>("");
  localization::LocaleIdentifier locale_;
};

class StringTable : public LocalizationTable {
 public:
  // The entry of a key (or id), or nullptr when the table has none.
  StringTableEntry* GetEntry(const std::string& key);
  const StringTableEntry* GetEntry(const std::string& key) const;
  StringTableEntry* GetEntry(int64_t keyId);
  StringTableEntry* GetEntryFromReference(const TableEntryReference& ref);
  StringTableEntry* AddEntry(const std::string& key, std::string value);
  bool RemoveEntry(const std::string& key);
  size_t Count() const { return entries_.size(); }
  const tsl::ordered_map<int64_t, std::unique_ptr<StringTableEntry>>& Values() const { return entries_; }

 private:
  tsl::ordered_map<int64_t, std::unique_ptr<StringTableEntry>> entries_;
};

// One asset of an asset table: the address the asset loads from.
class AssetTableEntry {
 public:
  AssetTableEntry(const class AssetTable* table, int64_t keyId, std::string guid)
      : table_(table), keyId_(keyId), guid_(std::move(guid)) {}
  std::string Key() const;
  int64_t KeyId() const { return keyId_; }
  const std::string& Guid() const { return guid_; }
  const std::string& Address() const { return guid_; }
  void SetAssetOverride(std::string address) { guid_ = std::move(address); }
  bool IsEmpty() const { return guid_.empty(); }

 private:
  const AssetTable* table_;
  int64_t keyId_;
  std::string guid_;
};

class AssetTable : public LocalizationTable {
 public:
  AssetTableEntry* GetEntry(const std::string& key);
  AssetTableEntry* GetEntry(int64_t keyId);
  AssetTableEntry* GetEntryFromReference(const TableEntryReference& ref);
  AssetTableEntry* AddEntry(const std::string& key, std::string address);
  size_t Count() const { return entries_.size(); }

 private:
  tsl::ordered_map<int64_t, std::unique_ptr<AssetTableEntry>> entries_;
};

}  // namespace localization
