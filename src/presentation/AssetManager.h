#pragma once

#include "foundation/core/Singleton.h"

#include "addressables/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundEvent.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace orvane {

// The component service that keeps assets loaded by reference, registered by kind and asset name,
// and the preloaded pickup sound.
class AssetManager : public Singleton<AssetManager> {
public:
    // The sound played when an item is picked up; loaded when the service initialises.
    addressables::AssetReferenceT<sound::SoundEvent> PickupSound;

    // Registers the reference's asset under (kind, asset name), loading it first when its handle
    // is not valid. Kind 0 is an argument error; an empty key or a failed load (logged) gives false.
    bool Register(addressables::AssetReference& reference, int32_t kind);
    // The asset registered under (kind, name), or none.
    engine::Ref<engine::Object> Registered(int32_t kind, const std::string& name) const;

    // The pickup sound, or none while its handle is not valid.
    engine::Ref<sound::SoundEvent> GetPickupSound() const;

    static void DescribeFields(engine::Fields<AssetManager>& f) { f("PickupSound", &AssetManager::PickupSound); }

protected:
    void OnInitialize() override;
    void OnRelease() override;

private:
    std::map<std::pair<int32_t, std::string>, engine::Ref<engine::Object>> registered_;
};

}  // namespace orvane
