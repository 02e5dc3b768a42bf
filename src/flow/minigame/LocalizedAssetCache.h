#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace localization {
class AssetTable;
}

namespace orvane {

// Localized assets (pictures and other objects of the localization's asset tables, loaded by
// address): the asset tables by name, the loaded objects and their load handles by (table, key).
// An asset is cached exactly when its handle is. Released all together on a locale change and on
// the return to the title. Every failure (no table, a failed table request or load) is logged and
// gives none; a missing entry gives none unlogged. A load still running when the assets are released
// belongs to the old locale: it is let go and gives none. Main thread only.
class LocalizedAssetCache {
public:
    using EntryKey = std::pair<std::string, std::string>;

    static std::map<std::string, engine::Ref<localization::AssetTable>>& Tables();
    static std::map<EntryKey, engine::Ref<engine::Object>>& Assets();
    static std::map<EntryKey, addressables::AsyncOperationHandle<engine::Object>>& Handles();

    // None for an empty table name or key; the cached asset when there is one; else LoadAsset.
    static engine::Ref<engine::Object> GetAsset(const std::string& table, const std::string& key);
    // Loads the entry's asset now (the table fetched first when not cached), without looking in the
    // asset cache first; a pair cached already keeps its asset and the new load is released.
    static engine::Ref<engine::Object> LoadAsset(const std::string& table, const std::string& key);

    // Loads the entry's asset (the table fetched first when not cached), without looking in the
    // asset cache first. When the pair is cached by the time the load ends (an earlier or an
    // overlapping load), the cached asset is kept and returned and the new load released.
    static task::Task<engine::Ref<engine::Object>> GetAssetAsync(std::string table, std::string key);
    // None for an empty table name or key; the cached asset when there is one; else GetAssetAsync.
    static task::Task<engine::Ref<engine::Object>> GetAssetAsyncChecked(std::string table, std::string key);
    // Fetches the table into the cache; nothing for an empty name or a cached table.
    static task::Task<void> PreloadTableAsync(std::string table);

    // Releases every load handle and every cached asset table and empties the three caches.
    static void ReleaseAll();
    // Empties the asset cache and releases every handle still valid.
    static void ReleaseLoadedAssets();
    // Releases every cached table in the asset database (in the locale it was fetched for) and
    // empties the table cache.
    static void ReleaseTables();

private:
    // Counts the releases of the loaded assets; a load that sees it change was released under way.
    static std::uint64_t& Generation();
    // Keeps a finished load under the pair (or the asset cached meanwhile); releases it otherwise.
    static engine::Ref<engine::Object> Keep(const EntryKey& pair,
                                            const addressables::AsyncOperationHandle<engine::Object>& load);
    // Logs a load that did not give an asset and releases it.
    static void Discard(const EntryKey& pair, const addressables::AsyncOperationHandle<engine::Object>& load);
    // The cached table, or the database's asynchronous one (cached when it came); none on failure.
    static task::Task<engine::Ref<localization::AssetTable>> FetchTable(std::string table);
};

}  // namespace orvane
