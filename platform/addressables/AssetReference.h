#pragma once
#include <string>

#include "addressables/Addressables.h"
#include "engine/serialization/Fields.h"

namespace addressables {

// A serialized reference to an asset by GUID ({"guid": "<32 hex digits>"} in content), with the
// handle of its one load.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : m_AssetGUID(std::move(guid)) {}
  virtual ~AssetReference() = default;

  const std::string& AssetGUID() const { return m_AssetGUID; }
  const std::string& RuntimeKey() const { return m_AssetGUID; }
  // True when the GUID is well formed (32 hexadecimal digits).
  bool RuntimeKeyIsValid() const;
  const AsyncOperationHandle<>& OperationHandle() const { return handle_; }
  bool IsValid() const { return handle_.IsValid(); }
  bool IsDone() const { return handle_.IsDone(); }
  // The loaded asset, or null.
  engine::Ref<engine::Object> Asset() const;

  // Loads the asset; one load per reference: a second call logs an error and returns an empty handle.
  template <class T>
  AsyncOperationHandle<T> LoadAssetAsync() {
    if (handle_.IsValid()) {
      LogAlreadyLoaded();
      return {};
    }
    auto h = Addressables::LoadAssetAsync<T>(m_AssetGUID);
    handle_ = h;
    return h;
  }
  AsyncOperationHandle<SceneInstance> LoadSceneAsync(engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                                     bool activateOnLoad = true, int priority = 100);
  AsyncOperationHandle<engine::GameObject> InstantiateAsync(engine::Transform* parent = nullptr,
                                                           bool instantiateInWorldSpace = false);
  AsyncOperationHandle<engine::GameObject> InstantiateAsync(const engine::Vector3& position,
                                                           const engine::Quaternion& rotation,
                                                           engine::Transform* parent = nullptr);
  // Releases the load of this reference.
  void ReleaseAsset();
  void ReleaseInstance(engine::GameObject* instance) { Addressables::ReleaseInstance(instance); }

  static void DescribeFields(engine::Fields<AssetReference>& f) { f("guid", &AssetReference::m_AssetGUID); }

 protected:
  void LogAlreadyLoaded() const;
  std::string m_AssetGUID;
  AsyncOperationHandle<> handle_;
};

// A reference to an asset of type T.
template <class T>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;
  AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
};

}  // namespace addressables
