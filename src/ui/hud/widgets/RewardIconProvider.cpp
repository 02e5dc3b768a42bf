/*
 * Looks up localized texts and loads icon sprites into images. Icon loads follow two separate
 * paths: LoadIcon collects any number of handles in icons_, while LoadIconFitted keeps a single
 * one in fitted_. Both hand the load to OnLoaded, which fills the image on completion. Each path
 * has its own release method, and neither releases the other's handles.
 */
#include "ui/hud/widgets/RewardIconProvider.h"

#include "boot/AssetAddress.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "localization/StringTable.h"
#include "ui/RectTransform.h"

namespace orvane {

// A missing table and a missing entry both end in the fallback text, so callers get something to
// display either way.
std::string RewardIconProvider::Lookup(std::string_view table, std::string_view key) {
    if (const auto strings = StringTableCache::GetTable(std::string(table))) {
        if (const auto* entry = strings->GetEntry(std::string(key))) return entry->GetLocalizedString();
    }
    return std::string(MissingText);
}

std::string RewardIconProvider::GetQuestText(std::string_view key) { return Lookup(QuestTextTable, key); }

std::string RewardIconProvider::GetItemName(std::string_view key) { return Lookup(ItemNameTable, key); }

std::string RewardIconProvider::GetQuestEventText(std::string_view key) { return Lookup(QuestEventTextTable, key); }

std::string RewardIconProvider::GetCharacterName(std::string_view key) { return Lookup(CharacterNameTable, key); }

std::string RewardIconProvider::IconAddress(std::string_view key) {
    return std::string(AssetAddress::RewardIconPrefix) + std::string(key);
}

namespace {

using SpriteHandle = addressables::AsyncOperationHandle<engine::Sprite>;

// Shows the loaded sprite in the image (fitted: the image as wide as its height times the aspect).
void OnLoaded(const SpriteHandle& handle, const engine::Ref<ui::Image>& image, bool fitted) {
    // Completion can come after the image is gone or the handle is released, so both are checked
    // again before the sprite is used.
    handle.OnCompleted([handle, image, fitted] {
        if (!image || !handle.IsValid()) return;
        const engine::Ref<engine::Sprite> sprite = handle.Result();
        if (!sprite) return;
        image->set_sprite(sprite);
        image->set_enabled(true);
        if (!fitted) return;
        const engine::Rect rect = sprite->rect();
        // A sprite without height has no usable aspect and would divide by zero below; it is still
        // shown, at the image's present size.
        if (rect.height() <= 0.0f) return;
        ui::RectTransform* box = image->rectTransform();
        const engine::Vector2 size = box->sizeDelta();
        // The height stays and the width follows: a 200 by 100 sprite in a box 50 high gives 50 *
        // 200 / 100 = 100.
        box->set_sizeDelta(engine::Vector2(size.y * rect.width() / rect.height(), size.y));
    });
}

}  // namespace

SpriteHandle RewardIconProvider::LoadIcon(std::string_view key, const engine::Ref<ui::Image>& image) {
    if (key.empty()) return {};
    SpriteHandle handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(IconAddress(key));
    // Each call adds an entry, even for a key loaded before, and the returned handle refers to the
    // same load as the kept one.
    icons_.push_back(handle);
    OnLoaded(handle, image, false);
    return handle;
}

void RewardIconProvider::LoadIconFitted(std::string_view key, const engine::Ref<ui::Image>& image) {
    // The previous load is released before the key is tested, so an empty key simply drops it.
    ReleaseIcon();
    if (key.empty()) return;
    fitted_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(IconAddress(key));
    OnLoaded(fitted_, image, true);
}

void RewardIconProvider::ReleaseIcon() {
    if (fitted_.IsValid()) addressables::Addressables::Release(fitted_);
    // Resetting the handle makes a second call do nothing.
    fitted_ = {};
}

void RewardIconProvider::ReleaseAllIcons() {
    for (const SpriteHandle& handle : icons_)
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    icons_.clear();
}

}  // namespace orvane
