#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "localization/AsyncOperationHandle.h"
#include "localization/Locale.h"
#include "localization/StringTable.h"

namespace localization {

// Loads the tables of a collection per locale from the localization folder
// (<folder>/<locale code>/<table name>.json) and keeps them until released.
template <class TTable>
class LocalizedDatabase {
 public:
  virtual ~LocalizedDatabase() = default;

  // The table of a collection for a locale (the selected one by default); none when the
  // localization data has no such table (an error naming it is logged).
  engine::Ref<TTable> GetTable(const TableReference& table, engine::Ref<Locale> locale = {});
  // The same, completing at the next frame.
  AsyncOperationHandle<engine::Ref<TTable>> GetTableAsync(const TableReference& table, engine::Ref<Locale> locale = {});
  void ReleaseTable(const TableReference& table, engine::Ref<Locale> locale = {});
  void ReleaseAllTables(engine::Ref<Locale> locale = {});
  bool IsCached(const TableReference& table, const engine::Ref<Locale>& locale = {}) const;

 protected:
  static constexpr bool kStrings = std::is_same_v<TTable, StringTable>;
  std::string LocaleCode(const engine::Ref<Locale>& locale) const;
  std::map<std::pair<std::string, std::string>, engine::Ref<TTable>> cache_;  // (locale, table)
};

class LocalizedStringDatabase : public LocalizedDatabase<StringTable> {
 public:
  enum class MissingTranslationBehavior { ShowMissingTranslationMessage = 1, PrintWarning = 2 };

  // The entry's text for display; when the table or entry is missing, the missing-translation text.
  std::string GetLocalizedString(const TableReference& table, const TableEntryReference& entry,
                                 engine::Ref<Locale> locale = {}, const std::vector<std::string>& args = {});
  AsyncOperationHandle<std::string> GetLocalizedStringAsync(const TableReference& table,
                                                            const TableEntryReference& entry,
                                                            engine::Ref<Locale> locale = {},
                                                            std::vector<std::string> args = {});
  // "{key}" and "{table}" are replaced.
  std::string NoTranslationFoundMessage = "No translation found for '{key}' in {table}";
  int MissingTranslationState = static_cast<int>(MissingTranslationBehavior::ShowMissingTranslationMessage) |
                                static_cast<int>(MissingTranslationBehavior::PrintWarning);

 private:
  std::string Missing(const TableReference& table, const TableEntryReference& entry) const;
};

class LocalizedAssetDatabase : public LocalizedDatabase<AssetTable> {
 public:
  // The address of an entry's asset, or empty when the table or entry is missing.
  std::string GetEntryAddress(const TableReference& table, const TableEntryReference& entry,
                              engine::Ref<Locale> locale = {});
};

extern template class LocalizedDatabase<StringTable>;
extern template class LocalizedDatabase<AssetTable>;

}  // namespace localization
