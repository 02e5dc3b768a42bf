/*
 * Keeps string tables by name in one static map that both public methods share. GetTable fills it
 * on demand, and ReleaseAll hands the tables back to the string database, so a name asked for
 * afterwards is fetched anew.
 */
#include "presentation/StringTableCache.h"

#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

namespace orvane {

std::unordered_map<std::string, engine::Ref<localization::StringTable>>& StringTableCache::Cache() {
    static std::unordered_map<std::string, engine::Ref<localization::StringTable>> cache;
    return cache;
}

engine::Ref<localization::StringTable> StringTableCache::GetTable(const std::string& name) {
    if (name.empty()) return {};
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    try {
        engine::Ref<localization::StringTable> table =
            localization::LocalizationSettings::StringDatabase().GetTable(localization::TableReference(name));
        // Reached only when the database didn't throw, so a failed name is tried again at the next
        // call.
        cache[name] = table;
        return table;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return {};
    }
}

void StringTableCache::ReleaseAll() {
    auto& cache = Cache();
    // Releases by the table's own collection name, not the cache key; entries that are none or
    // have no shared data are just dropped.
    for (const auto& [name, table] : cache)
        if (table && table->SharedData())
            localization::LocalizationSettings::StringDatabase().ReleaseTable(
                localization::TableReference(table->TableCollectionName()));
    cache.clear();
}

}  // namespace orvane
