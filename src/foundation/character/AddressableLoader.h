#pragma once

#include "addressables/Addressables.h"
#include "addressables/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <exception>
#include <string>

namespace orvane {

// Loads and instantiates prefabs by key and hands back one of their components. A handle fails
// with a clear message when the key has no prefab or the prefab has no component of the type; an
// instance without the component is destroyed again.
class AddressableLoader {
public:
    // The primary key of the key's first location; empty when it has none.
    static std::string GetPrimaryKey(const std::string& key);
    // Whether the key has a location, waited for; the lookup's handle is released.
    static bool HasLocation(const std::string& key);

    template <class T>
    static addressables::AsyncOperationHandle<T> LoadComponentAsync(const std::string& key) {
        return TakeComponent<T>(addressables::Addressables::LoadAssetAsync<engine::GameObject>(key), key, false);
    }

    template <class T>
    static addressables::AsyncOperationHandle<T> InstantiateComponentAsync(const std::string& key,
                                                                           engine::Transform* parent,
                                                                           bool inWorldSpace) {
        return TakeComponent<T>(addressables::Addressables::InstantiateAsync(key, parent, inWorldSpace), key, true);
    }

    template <class T>
    static addressables::AsyncOperationHandle<T> InstantiateComponentAtAsync(const std::string& key,
                                                                             const engine::Vector3& position,
                                                                             engine::Transform* parent) {
        return TakeComponent<T>(
            addressables::Addressables::InstantiateAsync(key, position, engine::Quaternion::identity(), parent), key,
            true);
    }

    // Whether the object is a game object carrying a T.
    template <class T>
    static bool HasComponent(const engine::Object* object) {
        const auto* go = dynamic_cast<const engine::GameObject*>(object);
        return go && go->template GetComponent<T>();
    }

    // Releases the instance behind a component handle (when its component still exists), then the
    // handle itself.
    template <class T>
    static void ReleaseComponent(const addressables::AsyncOperationHandle<T>& handle) {
        if (!handle.IsValid()) return;
        if (const engine::Ref<T>& component = handle.Result())
            addressables::Addressables::ReleaseInstance(component->gameObject());
        addressables::Addressables::Release(handle);
    }

private:
    static std::string FailureText(const addressables::detail::HandleBase& handle, const std::string& key);

    template <class T>
    static addressables::AsyncOperationHandle<T> TakeComponent(
        const addressables::AsyncOperationHandle<engine::GameObject>& objectHandle, const std::string& key,
        bool isInstance) {
        using ObjectHandle = addressables::AsyncOperationHandle<engine::GameObject>;
        std::function<addressables::AsyncOperationHandle<T>(const ObjectHandle&)> take =
            [key, isInstance](const ObjectHandle& done) {
                engine::Ref<engine::GameObject> object = done.Result();
                if (done.Status() != addressables::AsyncOperationStatus::Succeeded || !object)
                    return addressables::ResourceManager::CreateCompletedOperation<T>({}, FailureText(done, key));
                engine::Ref<T> component = object->template GetComponent<T>();
                if (!component) {
                    if (isInstance) engine::Object::Destroy(object.get());
                    return addressables::ResourceManager::CreateCompletedOperation<T>(
                        {}, "The prefab at '" + key + "' has no component of type " +
                                engine::TypeRegistry::Demangle(typeid(T).name()));
                }
                return addressables::ResourceManager::CreateCompletedOperation<T>(component, "");
            };
        auto chained = addressables::ResourceManager::CreateChainOperation<T, engine::GameObject>(objectHandle, take);
        // The chain holds the object handle from here on, and releasing the chain releases it.
        addressables::Addressables::Release(objectHandle);
        return chained;
    }
};

}  // namespace orvane
