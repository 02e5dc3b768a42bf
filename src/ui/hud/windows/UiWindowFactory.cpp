/*
 * Instantiates a UI prefab by name, waits for it without blocking and hands it over deactivated. A
 * start that throws and a load that ends without an object both log an error and give none.
 */
#include "ui/hud/windows/UiWindowFactory.h"

#include "boot/AssetAddress.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

// Name and parent come by value, so the coroutine's frame holds its own copies across the await.
task::Task<engine::Ref<engine::GameObject>> UiWindowFactory::LoadAsync(std::string name,
                                                                       engine::Ref<engine::Transform> parent) {
    addressables::AsyncOperationHandle<engine::GameObject> handle;
    try {
        handle = addressables::Addressables::InstantiateAsync(AssetAddress::UiPrefab(name), parent.get(), false, true);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(LoadFailedLog) + name + ": " + e.what());
        co_return engine::Ref<engine::GameObject>();
    }
    co_await handle;
    engine::Ref<engine::GameObject> made = handle.Result();
    if (made) {
        made->SetActive(false);
        co_return made;
    }
    engine::Debug::LogError(std::string(LoadFailedLog) + name);
    // A load without a result can still leave a valid handle, which is given back here.
    if (handle.IsValid()) addressables::Addressables::Release(handle);
    co_return engine::Ref<engine::GameObject>();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UiWindowFactory, UiWindowFactory)
