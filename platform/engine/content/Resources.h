#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace engine {

// An asynchronous Resources load; asset() is set once it is done.
class ResourceRequest : public AsyncOperation {
 public:
  Ref<Object> asset() const { return asset_; }
  void SetAsset(Ref<Object> a) { asset_ = std::move(a); }

 private:
  Ref<Object> asset_;
};

// Assets of the content's resources folder by path without extension ("Boot/BootPrefab" is
// resources/Boot/BootPrefab.json or .txt or ...). A .json with "root" is a prefab, one whose "type"
// names an engine asset kind (Material, Texture2D, ...) an asset of that kind, one with "fields" a
// data asset, every other file a text asset. A loaded asset stays loaded until UnloadAsset.
class Resources {
 public:
  static constexpr std::string_view kFolder = "resources";

  static Ref<Object> Load(std::string_view path);
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Load(path).As<T>();
  }
  // Completes through the player loop, in the next frame's PreUpdate.
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
    return LoadAsync(path);
  }
  static void UnloadAsset(Object* asset);
  static void UnloadAsset(const Ref<Object>& asset) { UnloadAsset(asset.get()); }

  // The engine's built-in assets by their fixed names, made once and shared; the one held here is
  // the quad mesh "Quad.fbx". Any other name logs an error and gives none.
  static Ref<Object> GetBuiltinResource(std::string_view name);
  template <class T>
  static Ref<T> GetBuiltinResource(std::string_view name) {
    return GetBuiltinResource(name).As<T>();
  }
};

}  // namespace engine
