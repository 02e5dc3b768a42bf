#pragma once
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"
#include "vfx/ExposedProperty.h"

namespace vfx {

// A visual effect graph on an object. Its asset exposes textures and meshes by name; only exposed
// properties can be set (a set on another name is ignored, as the graph has no such input).
class VisualEffect : public engine::Behaviour {
 public:
  // What the graph's asset declares (content or a test sets it up).
  void ExposeTexture(const ExposedProperty& property) { textures_.try_emplace(property.id()); }
  void ExposeMesh(const ExposedProperty& property) { meshes_.try_emplace(property.id()); }

  bool HasTexture(const ExposedProperty& property) const { return textures_.contains(property.id()); }
  void SetTexture(const ExposedProperty& property, engine::Texture* texture);
  engine::Texture* GetTexture(const ExposedProperty& property) const;

  bool HasMesh(const ExposedProperty& property) const { return meshes_.contains(property.id()); }
  void SetMesh(const ExposedProperty& property, engine::Mesh* mesh);
  engine::Mesh* GetMesh(const ExposedProperty& property) const;

 private:
  std::unordered_map<int32_t, engine::Ref<engine::Texture>> textures_;
  std::unordered_map<int32_t, engine::Ref<engine::Mesh>> meshes_;
};

}  // namespace vfx
