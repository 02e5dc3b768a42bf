/*
 * Loads localized assets by table and key, and keeps the tables, the assets and their load handles
 * in static maps until they are released. GetAsset and LoadAsset block until the load is done,
 * while the asynchronous methods await it; on both paths a good load ends in Keep and a failed one
 * in Discard. The generation number links loading to releasing: each release raises it, and an
 * asynchronous load that began under an older number gives its result up.
 */
#include "flow/minigame/LocalizedAssetCache.h"

#include "boot/title/TitleMenu.h"
#include "presentation/localization/LocalizedTableRequest.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "localization/Locale.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

namespace orvane {

namespace {
// Set during static initialization for its side effect alone: TitleMenu gets a function pointer to
// call and needs no knowledge of this class. The bool exists only to make the lambda run.
[[maybe_unused]] const bool localizedAssetReleaseRegistered = [] {
    TitleMenu::ReleaseLocalizedAssets = &LocalizedAssetCache::ReleaseAll;
    return true;
}();
}  // namespace

std::map<std::string, engine::Ref<localization::AssetTable>>& LocalizedAssetCache::Tables() {
    // A local static is built on first use, so the map exists however early in start-up it is
    // asked for. The other accessors rely on the same rule.
    static std::map<std::string, engine::Ref<localization::AssetTable>> tables;
    return tables;
}

std::map<LocalizedAssetCache::EntryKey, engine::Ref<engine::Object>>& LocalizedAssetCache::Assets() {
    static std::map<EntryKey, engine::Ref<engine::Object>> assets;
    return assets;
}

std::map<LocalizedAssetCache::EntryKey, addressables::AsyncOperationHandle<engine::Object>>&
LocalizedAssetCache::Handles() {
    static std::map<EntryKey, addressables::AsyncOperationHandle<engine::Object>> handles;
    return handles;
}

task::Task<engine::Ref<localization::AssetTable>> LocalizedAssetCache::FetchTable(std::string table) {
    if (auto it = Tables().find(table); it != Tables().end() && it->second) co_return it->second;
    // Noted before the wait, to be compared with the number found after it.
    const std::uint64_t generation = Generation();
    const std::optional<engine::Ref<localization::AssetTable>> fetched =
        co_await RequestLocalizedTable(localization::LocalizationSettings::AssetDatabase(), table);
    if (!fetched || !*fetched) co_return engine::Ref<localization::AssetTable>();
    // A table that came after a release is the old locale's: it is not kept.
    if (Generation() != generation) co_return engine::Ref<localization::AssetTable>();
    Tables()[table] = *fetched;
    co_return *fetched;
}

std::uint64_t& LocalizedAssetCache::Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

void LocalizedAssetCache::Discard(const EntryKey& pair, const addressables::AsyncOperationHandle<engine::Object>& load) {
    // The exception is read from the handle, so the release has to come last. A load that failed
    // without one still leaves a line naming its table and key.
    if (load.OperationException()) engine::Debug::LogException(load.OperationException());
    else
        engine::Debug::LogError("LocalizedAssetCache: the asset of '" + pair.first + "'/'" + pair.second +
                                "' did not load");
    if (load.IsValid()) addressables::Addressables::Release(load);
}

engine::Ref<engine::Object> LocalizedAssetCache::Keep(const EntryKey& pair,
                                                      const addressables::AsyncOperationHandle<engine::Object>& load) {
    // Loads under way are not recorded, so two requests for one pair can both reach this point.
    // The second finds the first one's handle, and its caller gets the asset already kept.
    if (auto held = Handles().find(pair); held != Handles().end()) {
        // Cached meanwhile: one handle per pair keeps the asset, this load is let go.
        addressables::Addressables::Release(load);
        return Assets()[pair];
    }
    // The handle has to stay for as long as the asset is cached, because releasing it lets
    // Addressables unload the asset. ReleaseLoadedAssets gives it back.
    Handles().emplace(pair, load);
    Assets()[pair] = load.Result();
    return load.Result();
}

engine::Ref<engine::Object> LocalizedAssetCache::GetAsset(const std::string& table, const std::string& key) {
    if (table.empty() || key.empty()) return {};
    if (auto it = Assets().find(EntryKey{table, key}); it != Assets().end()) return it->second;
    return LoadAsset(table, key);
}

engine::Ref<engine::Object> LocalizedAssetCache::LoadAsset(const std::string& table, const std::string& key) {
    engine::Ref<localization::AssetTable> assetTable;
    if (auto it = Tables().find(table); it != Tables().end() && it->second) assetTable = it->second;
    else {
        try {
            // The database logs a table it cannot find and gives none.
            assetTable = localization::LocalizationSettings::AssetDatabase().GetTable(localization::TableReference(table));
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
        // A failure is not remembered, so the next call for this table asks the database again.
        if (!assetTable) return {};
        Tables()[table] = assetTable;
    }
    const localization::AssetTableEntry* entry = assetTable->GetEntry(key);
    if (!entry) return {};
    const EntryKey pair{table, key};
    // Declared outside the try so that the handler can still release a load whose wait threw.
    addressables::AsyncOperationHandle<engine::Object> load;
    try {
        load = addressables::Addressables::LoadAssetAsync<engine::Object>(entry->Guid());
        load.WaitForCompletion();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        if (load.IsValid()) addressables::Addressables::Release(load);
        return {};
    }
    if (load.Status() != addressables::AsyncOperationStatus::Succeeded || !load.Result()) {
        Discard(pair, load);
        return {};
    }
    return Keep(pair, load);
}

task::Task<engine::Ref<engine::Object>> LocalizedAssetCache::GetAssetAsync(std::string table, std::string key) {
    // Read before the table is fetched, so that a release during either of the two waits is
    // noticed. A load begun at 4 finds 6 after ReleaseAll, which raises the number twice, and lets
    // its asset go.
    const std::uint64_t generation = Generation();
    const engine::Ref<localization::AssetTable> assetTable = co_await FetchTable(table);
    if (!assetTable) co_return engine::Ref<engine::Object>();  // the failed request is logged
    const localization::AssetTableEntry* entry = assetTable->GetEntry(key);
    if (!entry) co_return engine::Ref<engine::Object>();
    const std::string guid = entry->Guid();
    addressables::AsyncOperationHandle<engine::Object> load;
    try {
        load = addressables::Addressables::LoadAssetAsync<engine::Object>(guid);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        co_return engine::Ref<engine::Object>();
    }
    co_await load;
    const EntryKey pair{table, key};
    if (load.Status() != addressables::AsyncOperationStatus::Succeeded || !load.Result()) {
        Discard(pair, load);
        co_return engine::Ref<engine::Object>();
    }
    if (Generation() != generation) {
        // Released under way (a locale change): the asset is the old locale's.
        addressables::Addressables::Release(load);
        co_return engine::Ref<engine::Object>();
    }
    co_return Keep(pair, load);
}

// Adds the empty check and the cache lookup that GetAssetAsync leaves out; called directly, that
// one starts a load even for a cached pair.
task::Task<engine::Ref<engine::Object>> LocalizedAssetCache::GetAssetAsyncChecked(std::string table, std::string key) {
    if (table.empty() || key.empty()) co_return engine::Ref<engine::Object>();
    if (auto it = Assets().find(EntryKey{table, key}); it != Assets().end()) co_return it->second;
    co_return co_await GetAssetAsync(std::move(table), std::move(key));
}

task::Task<void> LocalizedAssetCache::PreloadTableAsync(std::string table) {
    if (table.empty() || Tables().contains(table)) co_return;
    // The result is dropped, as the aim is only to have the table in the map. A failed fetch
    // leaves it out, and a later request tries again.
    co_await FetchTable(std::move(table));
}

void LocalizedAssetCache::ReleaseAll() {
    ReleaseLoadedAssets();
    ReleaseTables();
}

void LocalizedAssetCache::ReleaseLoadedAssets() {
    // Changes the number that loads under way compare against, so they drop their results instead
    // of putting old assets into the emptied maps.
    ++Generation();
    // The cache's references go before the handles are released, so the map does not point at
    // assets that may be unloaded.
    Assets().clear();
    for (const auto& [key, handle] : Handles())
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    Handles().clear();
}

void LocalizedAssetCache::ReleaseTables() {
    // Raised here as well, since this method can run without ReleaseLoadedAssets and FetchTable
    // must still notice it.
    ++Generation();
    auto& database = localization::LocalizationSettings::AssetDatabase();
    for (const auto& [name, table] : Tables()) {
        // After a locale change the selected locale is the new one: release the table's own.
        engine::Ref<localization::Locale> locale;
        if (table) locale = localization::LocalizationSettings::AvailableLocales().GetLocale(table->LocaleIdentifier());
        database.ReleaseTable(localization::TableReference(name), locale);
    }
    Tables().clear();
}

}  // namespace orvane
