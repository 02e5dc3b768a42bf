/*
 * Turns table files on disk into string and asset tables and keeps them in a cache keyed by locale
 * code and table name. A lookup settles the locale first, then tries the cache, and only then
 * reads and checks the file. The string and asset databases sit on top: they fetch the table, find
 * the entry in it and fall back to a placeholder text or an empty address. Tables with the same
 * name share one set of key ids, whatever their locale. Loading reports failure by exception,
 * which the direct lookup turns into a logged error and an empty reference.
 */
#include "localization/LocalizedDatabase.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/JsonText.h"

#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"

namespace localization {

namespace {

// A table or locale name that stays inside the localization folder.
bool SafeName(const std::string& s) {
  return !s.empty() && s != "." && s != ".." && s.find_first_of("/\\") == std::string::npos &&
         s.find('\0') == std::string::npos;
}

// Returns the one key set for a table name, made on first use and kept until the program ends.
// Releasing a table therefore doesn't reset its ids, and a reloaded table gets the same id for the
// same key. The map isn't split by table kind, so a string table and an asset table of one name
// would draw on the same ids.
std::shared_ptr<SharedTableData> SharedFor(const std::string& name) {
  static std::map<std::string, std::shared_ptr<SharedTableData>> shared;
  auto& s = shared[name];
  if (!s) s = std::make_shared<SharedTableData>(name);
  return s;
}

// Reads <folder>/<locale>/<table>.json. Throws std::runtime_error with a clear message when the
// file is missing, unreadable, not JSON, or not a table of the wanted kind.
template <class TTable>
engine::Ref<TTable> LoadTable(const std::string& localeCode, const std::string& table) {
  constexpr bool strings = std::is_same_v<TTable, StringTable>;
  // Both names become parts of the path below, so they are checked before it is built.
  if (!SafeName(localeCode) || !SafeName(table))
    throw std::runtime_error("Localization: invalid table name '" + table + "' or locale '" + localeCode + "'");
  const std::filesystem::path path =
      std::filesystem::path(LocalizationSettings::ContentFolder()) / localeCode / (table + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("Localization: no " + std::string(strings ? "string" : "asset") + " table '" + table +
                             "' for locale '" + localeCode + "'");
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::JsonText::Parse(text.str(), error);
  if (!parsed) throw std::runtime_error("Localization: table file " + path.string() + " is not valid JSON: " + error);
  const nlohmann::json& doc = *parsed;
  // A file without a textual "type" counts as a string table, so an asset table must say "type":
  // "asset". A document that isn't an object also gets "string" here, and the next check turns it
  // away.
  const std::string kind = doc.is_object() && doc.contains("type") && doc["type"].is_string()
                               ? doc["type"].get<std::string>()
                               : "string";
  if (!doc.is_object() || kind != (strings ? "string" : "asset") || !doc.contains("entries") ||
      !doc["entries"].is_object())
    throw std::runtime_error("Localization: " + path.string() + " is not " + (strings ? "a string" : "an asset") +
                             " table");
  // The table object is created only after the whole-file checks have passed. From here on a bad
  // entry is skipped with a warning and the rest still loads.
  auto t = engine::ScriptableObject::CreateInstance<TTable>();
  // Setup has to come before AddEntry, which takes its ids from the shared key set handed over
  // here.
  t->Setup(SharedFor(table), LocaleIdentifier(localeCode));
  for (const auto& [key, value] : doc["entries"].items()) {
    // Plain text is accepted by both kinds: it is the text of a string entry or the address of an
    // asset entry. The object form, such as {"value": "Hi {0}", "smart": true}, is for string
    // tables only.
    if (value.is_string()) {
      t->AddEntry(key, value.template get<std::string>());
    } else if (strings && value.is_object() && value.contains("value") && value["value"].is_string()) {
      // "smart" is checked before the entry is added, so an entry with a malformed flag leaves
      // nothing in the table. Leaving the flag out means false.
      const auto smart = value.find("smart");
      if (smart != value.end() && !smart->is_boolean()) {
        engine::Debug::LogWarning("Localization: entry '" + key + "' of " + path.string() +
                                  ": \"smart\" is not true or false; skipped");
        continue;
      }
      auto* e = t->AddEntry(key, value["value"].template get<std::string>());
      // Needs if constexpr because this template is also built for AssetTable, whose entries have
      // no set_IsSmart.
      if constexpr (strings) e->set_IsSmart(smart != value.end() && smart->template get<bool>());
    } else {
      engine::Debug::LogWarning("Localization: entry '" + key + "' of " + path.string() + " is not text; skipped");
    }
  }
  return t;
}

}  // namespace

// An explicit locale wins over the selected one. An empty result means that neither exists, which
// the loading methods treat as an error.
template <class TTable>
std::string LocalizedDatabase<TTable>::LocaleCode(const engine::Ref<Locale>& locale) const {
  if (locale) return locale->Identifier().Code();
  const engine::Ref<Locale> selected = LocalizationSettings::SelectedLocale();
  return selected ? selected->Identifier().Code() : std::string();
}

template <class TTable>
engine::Ref<TTable> LocalizedDatabase<TTable>::GetTable(const TableReference& table, engine::Ref<Locale> locale) {
  const std::string code = LocaleCode(locale);
  const auto key = std::make_pair(code, table.TableCollectionName);
  // An empty reference in the cache counts as a miss and is replaced by the load below.
  if (auto it = cache_.find(key); it != cache_.end() && it->second) return it->second;
  try {
    if (code.empty()) throw std::runtime_error("Localization: no locale is selected");
    engine::Ref<TTable> t = LoadTable<TTable>(code, table.TableCollectionName);
    cache_[key] = t;
    return t;
  } catch (const std::exception& e) {
    // Failures aren't cached, so each further request for a missing table tries the file again and
    // logs again.
    engine::Debug::LogError(e.what());
    return {};
  }
}

template <class TTable>
AsyncOperationHandle<engine::Ref<TTable>> LocalizedDatabase<TTable>::GetTableAsync(const TableReference& table,
                                                                                  engine::Ref<Locale> locale) {
  // The locale is settled now and captured as part of the key, so changing the selected locale
  // before the callback runs doesn't change which table is loaded.
  const std::string code = LocaleCode(locale);
  const auto key = std::make_pair(code, table.TableCollectionName);
  if (auto it = cache_.find(key); it != cache_.end() && it->second)
    return AsyncOperationHandle<engine::Ref<TTable>>::FromResult(it->second);
  return AsyncOperationHandle<engine::Ref<TTable>>::Start([this, key]() -> engine::Ref<TTable> {
    // Looks again because another request may have loaded the same table since the check above.
    // Without this a second table would replace the cached one.
    if (auto it = cache_.find(key); it != cache_.end() && it->second) return it->second;
    // Unlike GetTable, errors here leave the callback as exceptions and aren't logged in this
    // method.
    if (key.first.empty()) throw std::runtime_error("Localization: no locale is selected");
    engine::Ref<TTable> t = LoadTable<TTable>(key.first, key.second);
    cache_[key] = t;
    return t;
  });
}

template <class TTable>
void LocalizedDatabase<TTable>::ReleaseTable(const TableReference& table, engine::Ref<Locale> locale) {
  const auto key = std::make_pair(LocaleCode(locale), table.TableCollectionName);
  auto it = cache_.find(key);
  if (it == cache_.end()) return;
  // The table is destroyed, not just dropped from the cache, so callers must not go on using it or
  // entry pointers taken from it.
  if (it->second) engine::Object::Destroy(it->second.get());
  cache_.erase(it);
}

// No locale means every locale here, whereas ReleaseTable takes it as the selected one.
template <class TTable>
void LocalizedDatabase<TTable>::ReleaseAllTables(engine::Ref<Locale> locale) {
  const std::string code = locale ? locale->Identifier().Code() : std::string();
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!code.empty() && it->first.first != code) {
      ++it;
      continue;
    }
    if (it->second) engine::Object::Destroy(it->second.get());
    // erase returns the next element, which keeps the loop valid while it removes.
    it = cache_.erase(it);
  }
}

template <class TTable>
bool LocalizedDatabase<TTable>::IsCached(const TableReference& table, const engine::Ref<Locale>& locale) const {
  auto it = cache_.find(std::make_pair(LocaleCode(locale), table.TableCollectionName));
  return it != cache_.end() && it->second;
}

// The member definitions are visible only in this source file, so each table type needs an
// instantiation here to match the extern declaration in the header.
template class LocalizedDatabase<StringTable>;
template class LocalizedDatabase<AssetTable>;

// Builds the text for a failed lookup. With the default message, key "start" and table "Menu" give
// "No translation found for 'start' in Menu"; a reference without a key shows its id instead. Only
// the first occurrence of each token is replaced. The state is a bit set: 3 logs and returns the
// message, 2 logs and returns an empty string, 1 returns it without logging.
std::string LocalizedStringDatabase::Missing(const TableReference& table, const TableEntryReference& entry) const {
  std::string msg = NoTranslationFoundMessage;
  const std::string key = entry.Key.empty() ? std::to_string(entry.KeyId) : entry.Key;
  for (auto [token, value] : {std::pair<std::string, std::string>{"{key}", key}, {"{table}", table.TableCollectionName}})
    if (const size_t p = msg.find(token); p != std::string::npos) msg.replace(p, token.size(), value);
  if (MissingTranslationState & static_cast<int>(MissingTranslationBehavior::PrintWarning))
    engine::Debug::LogWarning(msg);
  return MissingTranslationState & static_cast<int>(MissingTranslationBehavior::ShowMissingTranslationMessage)
             ? msg
             : std::string();
}

// A missing table and a missing entry both end in Missing; for a missing table, GetTable has
// already logged its own error.
std::string LocalizedStringDatabase::GetLocalizedString(const TableReference& table, const TableEntryReference& entry,
                                                        engine::Ref<Locale> locale,
                                                        const std::vector<std::string>& args) {
  const engine::Ref<StringTable> t = GetTable(table, locale);
  const StringTableEntry* e = t ? t->GetEntryFromReference(entry) : nullptr;
  return e ? e->GetLocalizedString(args) : Missing(table, entry);
}

AsyncOperationHandle<std::string> LocalizedStringDatabase::GetLocalizedStringAsync(const TableReference& table,
                                                                                 const TableEntryReference& entry,
                                                                                 engine::Ref<Locale> locale,
                                                                                 std::vector<std::string> args) {
  // Everything is captured by value because the caller's references may be gone when the callback
  // runs. An empty locale stays empty until then, so it means the locale selected at that moment.
  return AsyncOperationHandle<std::string>::Start(
      [this, table, entry, locale, args] { return GetLocalizedString(table, entry, locale, args); });
}

// A missing entry gives an empty address with no warning; a missing table is logged by GetTable.
std::string LocalizedAssetDatabase::GetEntryAddress(const TableReference& table, const TableEntryReference& entry,
                                                    engine::Ref<Locale> locale) {
  const engine::Ref<AssetTable> t = GetTable(table, locale);
  const AssetTableEntry* e = t ? t->GetEntryFromReference(entry) : nullptr;
  return e ? e->Address() : std::string();
}

}  // namespace localization
