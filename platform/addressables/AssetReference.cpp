/*
 * Gives a serialized GUID its runtime behaviour by passing it as the key to Addressables. Asset
 * and scene loads share one handle, which must be empty before either can start; ReleaseAsset
 * empties it again. Instantiation bypasses that handle, so it works with or without a load and can
 * be repeated.
 */
#include "addressables/AssetReference.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"

namespace addressables {

bool AssetReference::RuntimeKeyIsValid() const {
  return m_AssetGUID.size() == 32 &&
         std::all_of(m_AssetGUID.begin(), m_AssetGUID.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

engine::Ref<engine::Object> AssetReference::Asset() const {
  // A load still in progress gives null here, and so does a finished one whose result is no engine
  // object, such as a scene.
  if (!handle_.IsValid() || !handle_.IsDone()) return {};
  engine::Object* o = handle_.operation()->ResultObject();
  return o ? engine::Ref<engine::Object>(o) : engine::Ref<engine::Object>();
}

void AssetReference::LogAlreadyLoaded() const {
  engine::Debug::LogError("Attempting to load AssetReference that has already been loaded. Handle is exposed through "
                          "getter OperationHandle");
}

AsyncOperationHandle<SceneInstance> AssetReference::LoadSceneAsync(engine::LoadSceneMode mode, bool activateOnLoad,
                                                                   int priority) {
  if (handle_.IsValid()) {
    LogAlreadyLoaded();
    return {};
  }
  auto h = Addressables::LoadSceneAsync(m_AssetGUID, mode, activateOnLoad, priority);
  // Copying a handle doesn't raise the reference count, so this member and the returned handle
  // share one reference, to be released once.
  handle_ = h;
  return h;
}

AsyncOperationHandle<engine::GameObject> AssetReference::InstantiateAsync(engine::Transform* parent,
                                                                         bool instantiateInWorldSpace) {
  return Addressables::InstantiateAsync(m_AssetGUID, parent, instantiateInWorldSpace, true);
}

AsyncOperationHandle<engine::GameObject> AssetReference::InstantiateAsync(const engine::Vector3& position,
                                                                         const engine::Quaternion& rotation,
                                                                         engine::Transform* parent) {
  return Addressables::InstantiateAsync(m_AssetGUID, position, rotation, parent, true);
}

void AssetReference::ReleaseAsset() {
  if (!handle_.IsValid()) return;
  Addressables::Release(handle_);
  // Emptied because other references may keep the operation valid, and a valid handle would block
  // the next load.
  handle_ = {};
}

}  // namespace addressables
