/*
 * Fetches five fixed localized sprites from LocalizedAssetCache, each accessor handing its name
 * constant to Load.
 */
#include "ui/menu/captions/LocalizedUiAssets.h"

#include "flow/minigame/LocalizedAssetCache.h"

#include <string>

namespace orvane {

// The name serves as both table and key, so NameA asks for the entry "UiImageA" in the table
// "UiImageA". An asset that is not a sprite gives none.
engine::Ref<engine::Sprite> LocalizedUiAssets::Load(std::string_view name) {
    const std::string text(name);
    // A destroyed asset reads as none through the reference.
    return LocalizedAssetCache::GetAsset(text, text).As<engine::Sprite>();
}

engine::Ref<engine::Sprite> LocalizedUiAssets::AssetA() { return Load(NameA); }
engine::Ref<engine::Sprite> LocalizedUiAssets::AssetB() { return Load(NameB); }
engine::Ref<engine::Sprite> LocalizedUiAssets::AssetC() { return Load(NameC); }
engine::Ref<engine::Sprite> LocalizedUiAssets::AssetD() { return Load(NameD); }
engine::Ref<engine::Sprite> LocalizedUiAssets::AssetE() { return Load(NameE); }

}  // namespace orvane
