#pragma once
#include <cstdint>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/rendering/Texture.h"

namespace engine {

// Shader property values keyed by property id, as materials, property blocks and the global
// shader state keep them. A getter of a missing or other-typed value returns the type's default.
class PropertyBag {
 public:
  using Value = std::variant<float, int32_t, Vector4, Color, Matrix4x4, Ref<Texture>, std::vector<float>,
                             std::vector<Vector4>, std::vector<Matrix4x4>>;

  void SetFloat(int32_t id, float v) { values_[id] = v; }
  void SetInt(int32_t id, int32_t v) { values_[id] = v; }
  void SetVector(int32_t id, Vector4 v) { values_[id] = v; }
  void SetColor(int32_t id, Color v) { values_[id] = v; }
  void SetMatrix(int32_t id, const Matrix4x4& v) { values_[id] = v; }
  void SetTexture(int32_t id, Texture* t);
  void SetFloatArray(int32_t id, const std::vector<float>& v) { values_[id] = v; }
  void SetVectorArray(int32_t id, const std::vector<Vector4>& v) { values_[id] = v; }
  void SetMatrixArray(int32_t id, const std::vector<Matrix4x4>& v) { values_[id] = v; }

  // Floats and ints read each other, as the engine stores both as floats; colours and vectors too.
  float GetFloat(int32_t id) const;
  int32_t GetInt(int32_t id) const;
  Vector4 GetVector(int32_t id) const;
  Color GetColor(int32_t id) const;
  Matrix4x4 GetMatrix(int32_t id) const;
  Texture* GetTexture(int32_t id) const;
  std::vector<float> GetFloatArray(int32_t id) const;
  std::vector<Vector4> GetVectorArray(int32_t id) const;

  bool Has(int32_t id) const { return values_.count(id) != 0; }
  bool HasFloat(int32_t id) const { return Holds<float>(id) || Holds<int32_t>(id); }
  bool HasInt(int32_t id) const { return HasFloat(id); }
  bool HasColor(int32_t id) const { return Holds<Color>(id) || Holds<Vector4>(id); }
  bool HasVector(int32_t id) const { return HasColor(id); }
  bool HasTexture(int32_t id) const { return Holds<Ref<Texture>>(id); }
  bool HasMatrix(int32_t id) const { return Holds<Matrix4x4>(id); }
  const Value* Find(int32_t id) const {
    auto it = values_.find(id);
    return it == values_.end() ? nullptr : &it->second;
  }
  bool isEmpty() const { return values_.empty(); }
  size_t size() const { return values_.size(); }
  void Clear() { values_.clear(); }
  const std::unordered_map<int32_t, Value>& values() const { return values_; }
  // Copies every value of other over this one.
  void Merge(const PropertyBag& other) {
    for (const auto& [k, v] : other.values_) values_[k] = v;
  }

 private:
  template <class T>
  bool Holds(int32_t id) const {
    auto it = values_.find(id);
    return it != values_.end() && std::holds_alternative<T>(it->second);
  }
  std::unordered_map<int32_t, Value> values_;
};

}  // namespace engine
