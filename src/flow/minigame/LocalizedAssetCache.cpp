#include "flow/minigame/LocalizedAssetCache.h"

#include "presentation/localization/LocalizedTableRequest.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "localization/LocalizationSettings.h"
#include "localization/StringTable.h"

namespace orvane {

std::map<std::string, engine::Ref<localization::AssetTable>>& LocalizedAssetCache::Tables() {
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
    const std::optional<engine::Ref<localization::AssetTable>> fetched =
        co_await RequestLocalizedTable(localization::LocalizationSettings::AssetDatabase(), table);
    if (!fetched || !*fetched) co_return engine::Ref<localization::AssetTable>();
    Tables()[table] = *fetched;
    co_return *fetched;
}

task::Task<engine::Ref<engine::Object>> LocalizedAssetCache::GetAssetAsync(std::string table, std::string key) {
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
    if (load.Status() != addressables::AsyncOperationStatus::Succeeded || !load.Result()) {
        if (load.OperationException()) engine::Debug::LogException(load.OperationException());
        else engine::Debug::LogError("LocalizedAssetCache: the asset of '" + table + "'/'" + key + "' did not load");
        if (load.IsValid()) addressables::Addressables::Release(load);
        co_return engine::Ref<engine::Object>();
    }
    const EntryKey pair{table, key};
    if (auto held = Handles().find(pair); held != Handles().end()) {
        // Cached meanwhile: one handle per pair keeps the asset, this load is let go.
        addressables::Addressables::Release(load);
        co_return Assets()[pair];
    }
    Handles().emplace(pair, load);
    Assets()[pair] = load.Result();
    co_return load.Result();
}

task::Task<engine::Ref<engine::Object>> LocalizedAssetCache::GetAssetAsyncChecked(std::string table, std::string key) {
    if (table.empty() || key.empty()) co_return engine::Ref<engine::Object>();
    if (auto it = Assets().find(EntryKey{table, key}); it != Assets().end()) co_return it->second;
    co_return co_await GetAssetAsync(std::move(table), std::move(key));
}

task::Task<void> LocalizedAssetCache::PreloadTableAsync(std::string table) {
    if (table.empty() || Tables().contains(table)) co_return;
    co_await FetchTable(std::move(table));
}

void LocalizedAssetCache::ReleaseAll() {
    ReleaseLoadedAssets();
    ReleaseTables();
}

void LocalizedAssetCache::ReleaseLoadedAssets() {
    Assets().clear();
    for (const auto& [key, handle] : Handles())
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    Handles().clear();
}

void LocalizedAssetCache::ReleaseTables() {
    for (const auto& [name, table] : Tables())
        localization::LocalizationSettings::AssetDatabase().ReleaseTable(localization::TableReference(name));
    Tables().clear();
}

}  // namespace orvane
