#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rendering/PropertyBag.h"
#include "engine/rendering/Shader.h"

namespace engine {

class Texture;

// A material as a property bag over a shader: values by property id, texture offsets and scales,
// keywords and a render queue. Copying a material copies all of it.
class Material : public Object {
 public:
  Material() = default;
  explicit Material(Shader* shader);
  // A copy of source (name, shader, values, keywords, queue).
  explicit Material(const Material& source);
  Material& operator=(const Material&) = delete;

  Shader* shader() const { return shader_.get(); }
  void set_shader(Shader* s) { shader_ = Ref<Shader>(s); }
  // -1 means the shader's queue.
  int32_t renderQueue() const;
  void set_renderQueue(int32_t q) { renderQueue_ = q; }
  // Whether draws of this material may be batched as GPU instances.
  bool enableInstancing() const { return enableInstancing_; }
  void set_enableInstancing(bool v) { enableInstancing_ = v; }
  void CopyPropertiesFromMaterial(const Material& other);

  // "_Color" and "_MainTex".
  Color color() const { return GetColor(ColorId()); }
  void set_color(Color c) { SetColor(ColorId(), c); }
  Texture* mainTexture() const { return GetTexture(MainTexId()); }
  void set_mainTexture(Texture* t) { SetTexture(MainTexId(), t); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
  void set_mainTextureOffset(Vector2 v) { SetTextureOffset(MainTexId(), v); }
  Vector2 mainTextureScale() const { return GetTextureScale(MainTexId()); }
  void set_mainTextureScale(Vector2 v) { SetTextureScale(MainTexId(), v); }

  // True when the shader declares the property or the material holds a value for it.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int32_t id) const;

#define ENGINE_MATERIAL_ACCESSORS(Kind, Type, Ret)                                                        \
  void Set##Kind(std::string_view name, Type v) { Set##Kind(Shader::PropertyToID(name), v); }        \
  void Set##Kind(int32_t id, Type v) { props_.Set##Kind(id, v); }                                    \
  Ret Get##Kind(std::string_view name) const { return Get##Kind(Shader::PropertyToID(name)); }      \
  Ret Get##Kind(int32_t id) const { return props_.Get##Kind(id); }
  ENGINE_MATERIAL_ACCESSORS(Float, float, float)
  ENGINE_MATERIAL_ACCESSORS(Int, int32_t, int32_t)
  ENGINE_MATERIAL_ACCESSORS(Vector, Vector4, Vector4)
  ENGINE_MATERIAL_ACCESSORS(Color, Color, Color)
  ENGINE_MATERIAL_ACCESSORS(Matrix, const Matrix4x4&, Matrix4x4)
  ENGINE_MATERIAL_ACCESSORS(Texture, Texture*, Texture*)
  ENGINE_MATERIAL_ACCESSORS(FloatArray, const std::vector<float>&, std::vector<float>)
  ENGINE_MATERIAL_ACCESSORS(VectorArray, const std::vector<Vector4>&, std::vector<Vector4>)
#undef ENGINE_MATERIAL_ACCESSORS
  void SetInteger(std::string_view name, int32_t v) { SetInt(name, v); }
  void SetInteger(int32_t id, int32_t v) { SetInt(id, v); }
  int32_t GetInteger(std::string_view name) const { return GetInt(name); }
  int32_t GetInteger(int32_t id) const { return GetInt(id); }

  // Offsets default to (0, 0), scales to (1, 1).
  void SetTextureOffset(std::string_view name, Vector2 v) { SetTextureOffset(Shader::PropertyToID(name), v); }
  void SetTextureOffset(int32_t id, Vector2 v);
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
  Vector2 GetTextureOffset(int32_t id) const;
  void SetTextureScale(std::string_view name, Vector2 v) { SetTextureScale(Shader::PropertyToID(name), v); }
  void SetTextureScale(int32_t id, Vector2 v);
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
  Vector2 GetTextureScale(int32_t id) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }
  void set_shaderKeywords(std::vector<std::string> k) { keywords_ = std::move(k); }

  int32_t passCount() const { return shader_ ? shader_->passCount() : 0; }
  const PropertyBag& properties() const { return props_; }

  static int32_t ColorId() { return Shader::PropertyToID("_Color"); }
  static int32_t MainTexId() { return Shader::PropertyToID("_MainTex"); }

 private:
  Ref<Shader> shader_;
  PropertyBag props_;
  std::unordered_map<int32_t, Vector4> textureST_;  // (scale x, scale y, offset x, offset y)
  std::vector<std::string> keywords_;
  int32_t renderQueue_ = -1;
  bool enableInstancing_ = false;
};

}  // namespace engine
