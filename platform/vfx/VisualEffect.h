#pragma once
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"
#include "vfx/ExposedProperty.h"

namespace vfx {

// A visual effect graph on an object. Its asset exposes textures and meshes by name; only exposed
// properties can be set (a set on another name is ignored, as the graph has no such input).
class VisualEffect : public engine::Behaviour {
 public:
  // What the graph's asset declares (content or a test sets it up).
  void ExposeTexture(const ExposedProperty& property) { textures_.try_emplace(property.id()); }
  void ExposeMesh(const ExposedProperty& property) { meshes_.try_emplace(property.id()); }

  bool HasTexture(const ExposedProperty& property) const {
    return textures_.contains(property.id()) || Lists(exposedTextures_, property);
  }
  void SetTexture(const ExposedProperty& property, engine::Texture* texture);
  engine::Texture* GetTexture(const ExposedProperty& property) const;

  bool HasMesh(const ExposedProperty& property) const {
    return meshes_.contains(property.id()) || Lists(exposedMeshes_, property);
  }
  void SetMesh(const ExposedProperty& property, engine::Mesh* mesh);
  engine::Mesh* GetMesh(const ExposedProperty& property) const;

  // Content names the graph's exposed inputs: "exposedTextures" and "exposedMeshes", lists of names.
  static void DescribeFields(engine::Fields<VisualEffect>& f) {
    f("exposedTextures", &VisualEffect::exposedTextures_)("exposedMeshes", &VisualEffect::exposedMeshes_);
  }

 private:
  static bool Lists(const std::vector<std::string>& names, const ExposedProperty& property) {
    return std::find(names.begin(), names.end(), property.name()) != names.end();
  }

  std::vector<std::string> exposedTextures_;
  std::vector<std::string> exposedMeshes_;
  std::unordered_map<int32_t, engine::Ref<engine::Texture>> textures_;
  std::unordered_map<int32_t, engine::Ref<engine::Mesh>> meshes_;
};

}  // namespace vfx
