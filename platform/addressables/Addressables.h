#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "addressables/AsyncOperationHandle.h"
#include "addressables/Exceptions.h"
#include "addressables/IResourceLocation.h"
#include "addressables/SceneInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace addressables {

enum class MergeMode { None = 0, UseFirst = 0, Union = 1, Intersection = 2 };

class ResourceManager;

namespace detail {
// The asked type of a load: its identity, its name for messages and the test of a loaded object.
struct TypeFilter {
  std::type_index type = typeid(engine::Object);
  std::string name = "Object";
  std::function<bool(const engine::Object&)> isA;
};
template <class T>
TypeFilter FilterOf() {
  return {typeid(T), engine::TypeRegistry::Demangle(typeid(T).name()),
          [](const engine::Object& o) {
            if constexpr (std::is_base_of_v<T, engine::Object>) return (void)o, true;
            else return dynamic_cast<const T*>(&o) != nullptr;
          }};
}
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
  T* t = o ? dynamic_cast<T*>(o) : nullptr;
  return t ? engine::Ref<T>(o->liveness(), t) : engine::Ref<T>();
}
using SetOne = std::function<void(OperationBase&, engine::Object*)>;
using SetMany = std::function<void(OperationBase&, const std::vector<engine::Object*>&)>;
void StartLoad(std::shared_ptr<OperationBase> op, const std::string& key, TypeFilter filter, SetOne set);
void StartLoad(std::shared_ptr<OperationBase> op, std::shared_ptr<IResourceLocation> location, TypeFilter filter,
               SetOne set);
void StartLoadMany(std::shared_ptr<OperationBase> op, const std::vector<std::string>& keys, MergeMode mode,
                   TypeFilter filter, SetMany set, std::function<void(engine::Object*)> each);
void StartLocations(std::shared_ptr<Operation<ResourceLocations>> op, const std::vector<std::string>& keys,
                    MergeMode mode, const TypeFilter* filter);
// Starts an operation that runs `work` after the latency of `key` (or the default latency).
void StartSimple(std::shared_ptr<OperationBase> op, const std::string& key, std::function<void(OperationBase&)> work);
}  // namespace detail

// The asset stand-in: assets of the content folder by address, GUID or label, as the catalog
// (content/catalog.json, docs/content-formats.md) lists them. Every operation completes through the
// player loop (PreUpdate) once its latency in frames has passed, or at once in WaitForCompletion.
class Addressables {
 public:
  // The catalog file in the content folder.
  static constexpr const char* kCatalogFile = "catalog.json";

  // Reads the catalog of the content folder (once; later calls return a done handle). A catalog
  // that cannot be read fails this handle; the engine's own content (scenes by name, Resources) still loads.
  static AsyncOperationHandle<> InitializeAsync();
  // Adds the entries of another catalog file in the content folder.
  static AsyncOperationHandle<> LoadContentCatalogAsync(const std::string& file);

  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
    auto op = std::make_shared<detail::Operation<typename detail::ResultOf<T>::type>>();
    detail::StartLoad(op, key, detail::FilterOf<T>(), SetResult<T>());
    return AsyncOperationHandle<T>(op);
  }
  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(const std::shared_ptr<IResourceLocation>& location) {
    auto op = std::make_shared<detail::Operation<typename detail::ResultOf<T>::type>>();
    detail::StartLoad(op, location, detail::FilterOf<T>(), SetResult<T>());
    return AsyncOperationHandle<T>(op);
  }

  // Every asset of the keys that is a T: the assets of the first key that has any (UseFirst), of
  // any key (Union) or of every key (Intersection, e.g. two labels). `each` runs per loaded asset.
  template <class T>
  static AsyncOperationHandle<std::vector<engine::Ref<T>>> LoadAssetsAsync(
      const std::vector<std::string>& keys, std::function<void(engine::Ref<T>)> each,
      MergeMode mode = MergeMode::Union) {
    using List = std::vector<engine::Ref<T>>;
    auto op = std::make_shared<detail::Operation<List>>();
    detail::StartLoadMany(
        op, keys, mode, detail::FilterOf<T>(),
        [](detail::OperationBase& o, const std::vector<engine::Object*>& objs) {
          auto& list = static_cast<detail::Operation<List>&>(o).result;
          list.clear();
          for (engine::Object* obj : objs) list.push_back(detail::RefOf<T>(obj));
        },
        each ? std::function<void(engine::Object*)>([each](engine::Object* obj) { each(detail::RefOf<T>(obj)); })
             : std::function<void(engine::Object*)>());
    return AsyncOperationHandle<List>(op);
  }
  template <class T>
  static AsyncOperationHandle<std::vector<engine::Ref<T>>> LoadAssetsAsync(
      const std::string& key, std::function<void(engine::Ref<T>)> each = {}) {
    return LoadAssetsAsync<T>(std::vector<std::string>{key}, std::move(each), MergeMode::UseFirst);
  }

  // The locations of a key (address, GUID or label); empty when it has none. `type` filters
  // by the asset type (null: any).
  static AsyncOperationHandle<ResourceLocations> LoadResourceLocationsAsync(const std::string& key,
                                                                            const std::type_info* type = nullptr);
  static AsyncOperationHandle<ResourceLocations> LoadResourceLocationsAsync(const std::vector<std::string>& keys,
                                                                            MergeMode mode,
                                                                            const std::type_info* type = nullptr);
  template <class T>
  static AsyncOperationHandle<ResourceLocations> LoadResourceLocationsAsync(const std::string& key) {
    return LoadResourceLocationsAsync(key, &typeid(T));
  }

  // Instantiates the prefab at the key. With trackHandle, ReleaseInstance(instance) releases it.
  static AsyncOperationHandle<engine::GameObject> InstantiateAsync(const std::string& key,
                                                                  engine::Transform* parent = nullptr,
                                                                  bool instantiateInWorldSpace = false,
                                                                  bool trackHandle = true);
  static AsyncOperationHandle<engine::GameObject> InstantiateAsync(const std::string& key,
                                                                  const engine::Vector3& position,
                                                                  const engine::Quaternion& rotation,
                                                                  engine::Transform* parent = nullptr,
                                                                  bool trackHandle = true);

  // Loads the scene at the key through the engine's scene manager. With activateOnLoad false the
  // scene is filled when the result's ActivateAsync completes.
  static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key,
                                                           engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                                           bool activateOnLoad = true, int priority = 100);
  static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                             bool autoReleaseHandle = true);
  static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& scene);

  // Releases one reference of the operation: at the last one its assets are released (unloaded when
  // no other operation holds them) and an instance it made is destroyed.
  static void Release(const detail::HandleBase& handle);
  // Releases the latest operation whose result is this object.
  static void Release(const engine::Object* asset);
  // Destroys an instance made by InstantiateAsync with a tracked handle; false for any other object.
  static bool ReleaseInstance(engine::GameObject* instance);
  static bool ReleaseInstance(const engine::Ref<engine::GameObject>& instance) { return ReleaseInstance(instance.get()); }

  static class ResourceManager& ResourceManager();

  // The key (address) of a loaded asset, empty when it is none (used to dump references to assets).
  static std::string KeyOf(const engine::Object& asset);
  // Loads an asset synchronously for a reference of content ({"asset": key}); null on failure.
  static engine::Object* ResolveForContent(const std::string& key, const std::type_info& type);
  // How many operations hold the asset of this key now (0 when it is not loaded).
  static int LoadedReferenceCount(const std::string& key);

  // Kinds of asset files by catalog type name. A kit registers the loader of its own type (a
  // Sprite, an AudioClip ...), replacing the placeholder of that kind.
  using KindLoader = std::function<std::shared_ptr<engine::Object>(const std::filesystem::path& file)>;
  static void RegisterKind(const std::string& typeName, std::type_index produced, KindLoader loader,
                           std::vector<std::type_index> alsoAccepted = {});

  // Test switches: a key (address, GUID or label) that fails every load; latency in frames of
  // every operation, or of one address.
  static void SetFailingKey(const std::string& key, bool fail = true);
  static void SetDefaultLatencyFrames(int frames);
  static void SetLatencyFrames(const std::string& address, int frames);
  // Forgets every catalog entry read so far (the catalog file is not read again); for tests and fuzz
  // targets that read many catalogs in one process. std::logic_error while an asset is loaded.
  static void ResetCatalogForTests();
  // Back to a fresh process: no catalog read, no initialisation, nothing loaded or loading, no
  // failing keys or latencies. Registered kinds stay; assets loaded before stay alive for whoever
  // holds them, and releasing their old handles frees nothing.
  static void ResetForTests();

 private:
  template <class T>
  static detail::SetOne SetResult() {
    return [](detail::OperationBase& o, engine::Object* obj) {
      static_cast<detail::Operation<typename detail::ResultOf<T>::type>&>(o).result = detail::RefOf<T>(obj);
    };
  }
};

}  // namespace addressables
