/*
 * Loads assets through references and keeps them for lookup by kind and name, next to a pickup
 * sound requested ahead of use. Register blocks until its load is finished, whereas OnInitialize
 * starts the sound's load without waiting.
 */
#include "presentation/AssetManager.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace orvane {

bool AssetManager::Register(addressables::AssetReference& reference, int32_t kind) {
    if (kind == 0) throw std::invalid_argument("AssetManager.Register: kind 0 is not an asset kind");
    if (reference.RuntimeKey().empty()) return false;
    if (!reference.IsValid()) reference.LoadAssetAsync<engine::Object>().WaitForCompletion();
    engine::Ref<engine::Object> asset = reference.Asset();
    if (!asset) {
        engine::Debug::LogError("AssetManager: cannot load the asset of reference " + reference.RuntimeKey());
        return false;
    }
    // The name is the loaded asset's own, not the reference's key. A second asset with the same
    // kind and name replaces the first.
    registered_[{kind, asset->name()}] = asset;
    return true;
}

engine::Ref<engine::Object> AssetManager::Registered(int32_t kind, const std::string& name) const {
    auto it = registered_.find({kind, name});
    return it == registered_.end() ? engine::Ref<engine::Object>() : it->second;
}

engine::Ref<sound::SoundEvent> AssetManager::GetPickupSound() const {
    if (!PickupSound.IsValid()) return {};
    engine::Ref<engine::Object> asset = PickupSound.Asset();
    // An asset that is absent or of another type casts to null and gives an empty result.
    return engine::Ref<sound::SoundEvent>(dynamic_cast<sound::SoundEvent*>(asset.get()));
}

void AssetManager::OnInitialize() {
    if (PickupSound.RuntimeKeyIsValid() && !PickupSound.IsValid()) PickupSound.LoadAssetAsync();
}

void AssetManager::OnRelease() {
    registered_.clear();
    if (IsQuitting()) return;
    PickupSound.ReleaseAsset();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AssetManager, AssetManager)
