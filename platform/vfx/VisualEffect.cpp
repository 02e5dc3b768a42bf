/*
 * Keeps the textures and meshes assigned to an effect's inputs, in one map per kind keyed by
 * property id. Setters first ask whether the input is exposed; getters read the map alone.
 */
#include "vfx/VisualEffect.h"

#include "engine/core/TypeRegistry.h"

namespace vfx {

void VisualEffect::SetTexture(const ExposedProperty& property, engine::Texture* texture) {
  if (!HasTexture(property)) return;
  // Creates the entry when the name comes from the content list and has none yet.
  textures_[property.id()] = engine::Ref<engine::Texture>(texture);
}

engine::Texture* VisualEffect::GetTexture(const ExposedProperty& property) const {
  auto it = textures_.find(property.id());
  return it == textures_.end() ? nullptr : it->second.get();
}

void VisualEffect::SetMesh(const ExposedProperty& property, engine::Mesh* mesh) {
  if (!HasMesh(property)) return;
  meshes_[property.id()] = engine::Ref<engine::Mesh>(mesh);
}

engine::Mesh* VisualEffect::GetMesh(const ExposedProperty& property) const {
  auto it = meshes_.find(property.id());
  // Null also for a listed mesh that was never set.
  return it == meshes_.end() ? nullptr : it->second.get();
}

}  // namespace vfx

ENGINE_REGISTER_TYPE_NAMED(vfx::VisualEffect, VisualEffect)
