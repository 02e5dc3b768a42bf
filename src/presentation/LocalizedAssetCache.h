#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <utility>

namespace localization {
class AssetTable;
}

namespace orvane {

// Localized assets (pictures and other objects of the localization's asset tables, loaded by
// address): the asset tables by name, the loaded objects and their load handles by (table, key).
// Released all together on a locale change and on the return to the title. Main thread only.
class LocalizedAssetCache {
public:
    using EntryKey = std::pair<std::string, std::string>;

    static std::map<std::string, engine::Ref<localization::AssetTable>>& Tables();
    static std::map<EntryKey, engine::Ref<engine::Object>>& Assets();
    static std::map<EntryKey, addressables::AsyncOperationHandle<engine::Object>>& Handles();

    // Releases every load handle and every cached asset table and empties the three caches.
    static void ReleaseAll();
};

}  // namespace orvane
