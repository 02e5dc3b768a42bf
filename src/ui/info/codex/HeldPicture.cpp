/*
 * Keeps one sprite at a time loaded by address, together with the handle that must be released for
 * it. Reuse returns the held sprite for the same address; for a new one, Load releases the old
 * picture first and then blocks until the load ends. A failed load counts as loaded too, so its
 * empty result is returned without another try.
 */
#include "ui/info/codex/HeldPicture.h"

#include "foundation/character/AddressableLoader.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"

#include <exception>

namespace orvane {

engine::Ref<engine::Sprite> HeldPicture::Load(const std::string& address) {
    Release();
    address_ = address;
    loaded_ = true;
    try {
        if (address.empty() || !AddressableLoader::HasLocation(address)) return {};
        handle_ = addressables::Addressables::LoadAssetAsync<engine::Sprite>(address);
        handle_.WaitForCompletion();
        if (handle_.Status() == addressables::AsyncOperationStatus::Succeeded) sprite_ = handle_.Result();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        // Release also forgets the address, so it is set again to keep Reuse from repeating the
        // failed load every frame.
        Release();
        address_ = address;
        loaded_ = true;
    }
    return sprite_;
}

engine::Ref<engine::Sprite> HeldPicture::Reuse(const std::string& address) {
    if (loaded_ && address == address_) return sprite_;
    return Load(address);
}

void HeldPicture::Release() {
    if (handle_.IsValid()) addressables::Addressables::Release(handle_);
    handle_ = {};
    sprite_ = {};
    address_.clear();
    loaded_ = false;
}

}  // namespace orvane
