/*
 * Implements the parts of a material that need more than a lookup in the property bag: copying,
 * the render queue fallback, texture scale and offset, and keywords. Scale and offset of a texture
 * share one Vector4 per property id, so each setter changes its own half and leaves the other
 * alone.
 */
#include "engine/rendering/Material.h"

#include <algorithm>

namespace engine {

Material::Material(Shader* shader) : shader_(shader) {
  if (shader) set_name(shader->name());
}

Material::Material(const Material& source) : Object() {
  set_name(source.name());
  // Shader and instancing flag are set here because CopyPropertiesFromMaterial leaves both
  // untouched.
  shader_ = source.shader_;
  enableInstancing_ = source.enableInstancing_;
  CopyPropertiesFromMaterial(source);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  props_ = other.props_;
  textureST_ = other.textureST_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
}

int32_t Material::renderQueue() const {
  // Any negative queue falls through to the shader's, or to 2000 without a shader.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : 2000;
}

bool Material::HasProperty(int32_t id) const {
  return props_.Has(id) || textureST_.count(id) != 0 || (shader_ && shader_->HasDeclaredProperty(id));
}

void Material::SetTextureOffset(int32_t id, Vector2 v) {
  // A new entry starts at scale 1, offset 0, so offset (0.5, 0) on an unused id stores (1, 1, 0.5,
  // 0).
  auto [it, added] = textureST_.try_emplace(id, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  it->second.z = v.x;
  it->second.w = v.y;
}

Vector2 Material::GetTextureOffset(int32_t id) const {
  auto it = textureST_.find(id);
  return it == textureST_.end() ? Vector2(0.0f, 0.0f) : Vector2(it->second.z, it->second.w);
}

void Material::SetTextureScale(int32_t id, Vector2 v) {
  auto [it, added] = textureST_.try_emplace(id, Vector4(1.0f, 1.0f, 0.0f, 0.0f));
  it->second.x = v.x;
  it->second.y = v.y;
}

Vector2 Material::GetTextureScale(int32_t id) const {
  auto it = textureST_.find(id);
  return it == textureST_.end() ? Vector2(1.0f, 1.0f) : Vector2(it->second.x, it->second.y);
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Removes every match, since set_shaderKeywords can store duplicates.
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace engine
