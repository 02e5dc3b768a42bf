#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rendering/PropertyBag.h"

namespace engine {

// A shader as a name, its declared properties and its default render queue. Shaders are found by
// name in a registry that content and tests fill; the pipeline's standard shaders are there from the start.
class Shader : public Object {
 public:
  Shader() = default;
  Shader(std::string name, std::vector<std::string> properties, int32_t renderQueue = 2000, int32_t passCount = 1);

  int32_t renderQueue() const { return renderQueue_; }
  int32_t passCount() const { return passCount_; }
  bool isSupported() const { return true; }
  // Whether the shader declares the property.
  bool HasDeclaredProperty(int32_t nameID) const;
  const std::vector<int32_t>& propertyIds() const { return properties_; }

  // The registered shader of that name, or nullptr.
  static Shader* Find(std::string_view name);
  // Adds (or replaces) a shader in the registry and returns it.
  static Shader* Register(std::string name, std::vector<std::string> properties = {}, int32_t renderQueue = 2000,
                          int32_t passCount = 1);

  // One id per property name, the same for the whole run (ids start at 1024, in order of first use).
  static int32_t PropertyToID(std::string_view name);
  // The name of an id given by PropertyToID, empty otherwise.
  static std::string IdToName(int32_t id);

  // Global shader values.
  static void SetGlobalFloat(std::string_view name, float v) { SetGlobalFloat(PropertyToID(name), v); }
  static void SetGlobalFloat(int32_t id, float v) { Globals().SetFloat(id, v); }
  static void SetGlobalInt(std::string_view name, int32_t v) { SetGlobalInt(PropertyToID(name), v); }
  static void SetGlobalInt(int32_t id, int32_t v) { Globals().SetInt(id, v); }
  static void SetGlobalVector(std::string_view name, Vector4 v) { SetGlobalVector(PropertyToID(name), v); }
  static void SetGlobalVector(int32_t id, Vector4 v) { Globals().SetVector(id, v); }
  static void SetGlobalColor(std::string_view name, Color v) { SetGlobalColor(PropertyToID(name), v); }
  static void SetGlobalColor(int32_t id, Color v) { Globals().SetColor(id, v); }
  static void SetGlobalMatrix(std::string_view name, const Matrix4x4& v) { SetGlobalMatrix(PropertyToID(name), v); }
  static void SetGlobalMatrix(int32_t id, const Matrix4x4& v) { Globals().SetMatrix(id, v); }
  static void SetGlobalTexture(std::string_view name, Texture* t) { SetGlobalTexture(PropertyToID(name), t); }
  static void SetGlobalTexture(int32_t id, Texture* t) { Globals().SetTexture(id, t); }
  static void SetGlobalVectorArray(std::string_view name, const std::vector<Vector4>& v) {
    SetGlobalVectorArray(PropertyToID(name), v);
  }
  static void SetGlobalVectorArray(int32_t id, const std::vector<Vector4>& v) { Globals().SetVectorArray(id, v); }
  static void SetGlobalFloatArray(std::string_view name, const std::vector<float>& v) {
    SetGlobalFloatArray(PropertyToID(name), v);
  }
  static void SetGlobalFloatArray(int32_t id, const std::vector<float>& v) { Globals().SetFloatArray(id, v); }
  static float GetGlobalFloat(std::string_view name) { return Globals().GetFloat(PropertyToID(name)); }
  static float GetGlobalFloat(int32_t id) { return Globals().GetFloat(id); }
  static int32_t GetGlobalInt(std::string_view name) { return Globals().GetInt(PropertyToID(name)); }
  static int32_t GetGlobalInt(int32_t id) { return Globals().GetInt(id); }
  static Vector4 GetGlobalVector(std::string_view name) { return Globals().GetVector(PropertyToID(name)); }
  static Vector4 GetGlobalVector(int32_t id) { return Globals().GetVector(id); }
  static Color GetGlobalColor(std::string_view name) { return Globals().GetColor(PropertyToID(name)); }
  static Color GetGlobalColor(int32_t id) { return Globals().GetColor(id); }
  static Texture* GetGlobalTexture(std::string_view name) { return Globals().GetTexture(PropertyToID(name)); }
  static Texture* GetGlobalTexture(int32_t id) { return Globals().GetTexture(id); }
  static std::vector<Vector4> GetGlobalVectorArray(int32_t id) { return Globals().GetVectorArray(id); }
  // Global keywords.
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  static PropertyBag& Globals();

 private:
  std::vector<int32_t> properties_;
  int32_t renderQueue_ = 2000;
  int32_t passCount_ = 1;
};

}  // namespace engine
