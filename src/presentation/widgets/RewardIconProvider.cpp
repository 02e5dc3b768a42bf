/*
 * Looks up localized texts and loads icon sprites into images, waiting for each load to finish
 * before going on. Plain icons collect their handles in a list that is released as a whole, while
 * the fitted icon has a single handle that the next fitted load replaces. Handles stay held until
 * one of the release methods runs.
 */
#include "presentation/widgets/RewardIconProvider.h"

#include "foundation/character/AddressableLoader.h"
#include "boot/AssetAddress.h"
#include "presentation/localization/StringTableCache.h"

#include "addressables/Addressables.h"
#include "localization/StringTable.h"
#include "ui/RectTransform.h"

namespace orvane {

// A missing table and a missing entry give the same fallback, so callers can't tell them apart.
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

std::string RewardIconProvider::IconAddress(std::string_view key) { return AssetAddress::RewardIcon(key); }

std::string RewardIconProvider::FittedIconAddress(std::string_view key) { return AssetAddress::LocalizedImage(key, 0); }

namespace {

using SpriteHandle = addressables::AsyncOperationHandle<engine::Sprite>;

// The sprite of a finished load, or none.
engine::Ref<engine::Sprite> Loaded(const SpriteHandle& handle) {
    // Blocks the caller until the load ends; validity and status are tested only after that, since
    // the load may have failed.
    handle.WaitForCompletion();
    if (!handle.IsValid() || handle.Status() != addressables::AsyncOperationStatus::Succeeded) return {};
    return handle.Result();
}

}  // namespace

SpriteHandle RewardIconProvider::LoadIcon(std::string_view key, const engine::Ref<ui::Image>& image) {
    if (image) image->set_sprite({});
    if (key.empty()) return {};
    try {
        const std::string address = IconAddress(key);
        // Checking for a location first avoids starting a load that is bound to fail.
        if (!AddressableLoader::HasLocation(address)) return {};
        SpriteHandle handle = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
        // Stored before the result is known, so that a failed load is released too. Loading the
        // same key twice stores two handles, one for each load.
        icons_.push_back(handle);
        if (const auto sprite = Loaded(handle); sprite && image) image->set_sprite(sprite);
        return handle;
    } catch (const std::exception&) {
        // A missing or broken icon leaves the image empty.
        if (image) image->set_sprite({});
        return {};
    }
}

void RewardIconProvider::LoadIconFitted(std::string_view key, const engine::Ref<ui::Image>& image) {
    // The earlier fitted icon goes first: its handle would be lost when replaced.
    ReleaseIcon();
    if (image) {
        image->set_sprite({});
        // Disabled until a sprite is there, so that an empty key or a failed load doesn't leave a
        // blank box on screen.
        image->set_enabled(false);
    }
    if (key.empty()) return;
    const std::string address = FittedIconAddress(key);
    if (!AddressableLoader::HasLocation(address)) return;
    fitted_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
    const engine::Ref<engine::Sprite> sprite = Loaded(fitted_);
    if (!sprite || !image) return;
    image->set_sprite(sprite);
    image->set_enabled(true);
    const engine::Rect rect = sprite->rect();
    // Guards the division below; the sprite is then shown at the box's present width.
    if (rect.height() <= 0.0f) return;
    ui::RectTransform* box = image->rectTransform();
    const float height = box->rect().height();
    // The height stays and the width follows the sprite: a box 100 high with a 256 x 128 sprite
    // becomes 200 wide.
    box->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, height * rect.width() / rect.height());
}

void RewardIconProvider::ReleaseIcon() {
    if (fitted_.IsValid()) addressables::Addressables::Release(fitted_);
    // Resetting the handle makes a second call do nothing.
    fitted_ = {};
}

// Releases the plain icons only; the fitted one has its own release. The images aren't touched, so
// their owner should clear those still showing a sprite.
void RewardIconProvider::ReleaseAllIcons() {
    for (const SpriteHandle& handle : icons_)
        if (handle.IsValid()) addressables::Addressables::Release(handle);
    icons_.clear();
}

}  // namespace orvane
