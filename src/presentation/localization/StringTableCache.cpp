/*
 * Keeps string tables by name in one shared map, so that repeated lookups do not reach the
 * localization database. The synchronous and asynchronous getters read and fill the same map, and
 * the release methods give tables back to the database before dropping their entries.
 */
#include "presentation/localization/StringTableCache.h"

#include "presentation/localization/LocalizedTableRequest.h"

#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

namespace orvane {

namespace {

// Lets the database go of a cached table in the locale it was loaded in, which after a locale
// change is no longer the selected one. A table of a locale no longer offered goes by the selected.
void ReleaseFromDatabase(const std::string& name, const engine::Ref<localization::StringTable>& table) {
    // Stays none when there is no table to take a locale from.
    engine::Ref<localization::Locale> locale;
    if (table) locale = localization::LocalizationSettings::AvailableLocales().GetLocale(table->LocaleIdentifier());
    localization::LocalizationSettings::StringDatabase().ReleaseTable(localization::TableReference(name), locale);
}

}  // namespace

std::unordered_map<std::string, engine::Ref<localization::StringTable>>& StringTableCache::Cache() {
    static std::unordered_map<std::string, engine::Ref<localization::StringTable>> cache;
    return cache;
}

engine::Ref<localization::StringTable> StringTableCache::GetTable(const std::string& name) {
    if (name.empty()) return {};
    auto& cache = Cache();
    // The test is for the key, not the table, so a cached none also counts as a hit.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    try {
        engine::Ref<localization::StringTable> table =
            localization::LocalizationSettings::StringDatabase().GetTable(localization::TableReference(name));
        // Reached only when GetTable did not throw, which keeps failures out of the cache.
        cache[name] = table;
        return table;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return {};
    }
}

task::Task<engine::Ref<localization::StringTable>> StringTableCache::GetTableAsync(std::string name) {
    if (name.empty()) co_return engine::Ref<localization::StringTable>();
    if (auto it = Cache().find(name); it != Cache().end()) co_return it->second;
    const std::optional<engine::Ref<localization::StringTable>> table =
        co_await RequestLocalizedTable(localization::LocalizationSettings::StringDatabase(), name);
    if (!table) co_return engine::Ref<localization::StringTable>();
    // The map is fetched anew after the wait, since other calls may have added or released entries
    // while this one was suspended.
    Cache()[name] = *table;
    co_return *table;
}

void StringTableCache::ReleaseTable(const std::string& name) {
    if (name.empty()) return;
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) return;
    // The database release needs the table held by the entry, so the erase has to come after it.
    ReleaseFromDatabase(name, it->second);
    cache.erase(it);
}

void StringTableCache::ReleaseAll() {
    auto& cache = Cache();
    // Entries that are none or lack shared data have no collection name to release by; they are
    // only dropped from the map.
    for (const auto& [name, table] : cache)
        if (table && table->SharedData()) ReleaseFromDatabase(table->TableCollectionName(), table);
    cache.clear();
}

}  // namespace orvane
