/*
 * Holds three maps shared by the whole process, each a function-local static created on first use.
 * The accessors return the maps themselves, so callers fill and read them directly, and ReleaseAll
 * empties them together.
 */
#include "presentation/LocalizedAssetCache.h"

#include "addressables/Addressables.h"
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

void LocalizedAssetCache::ReleaseAll() {
    // Handles and tables are released before the maps are cleared, because the loops need the
    // stored handles and names. Invalid handles and null tables are skipped.
    for (const auto& [key, handle] : Handles())
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    for (const auto& [name, table] : Tables())
        if (table) localization::LocalizationSettings::AssetDatabase().ReleaseTable(localization::TableReference(name));
    Handles().clear();
    Assets().clear();
    Tables().clear();
}

}  // namespace orvane
