/*
 * Wraps a PropertyBag so that overrides can be set and read by property name or by id. Names are
 * turned into ids by Shader::PropertyToID, and the id overloads pass the call on to the bag, which
 * holds all the state.
 */
#pragma once
#include <string_view>

#include "engine/rendering/PropertyBag.h"
#include "engine/rendering/Shader.h"

namespace engine {

// Per-renderer property overrides, a plain value the renderer copies in and out.
class MaterialPropertyBlock {
 public:
// Kind is pasted into the method names, so PropertyBag must have a matching Set and Get for it.
// Type is the parameter and Ret the result: arrays go in by const reference and come back by
// value, leaving the caller with its own copy.
#define ENGINE_BLOCK_ACCESSORS(Kind, Type, Ret)                                                          \
  void Set##Kind(std::string_view name, Type v) { Set##Kind(Shader::PropertyToID(name), v); }       \
  void Set##Kind(int32_t id, Type v) { bag_.Set##Kind(id, v); }                                     \
  Ret Get##Kind(std::string_view name) const { return Get##Kind(Shader::PropertyToID(name)); }     \
  Ret Get##Kind(int32_t id) const { return bag_.Get##Kind(id); }
  ENGINE_BLOCK_ACCESSORS(Float, float, float)
  ENGINE_BLOCK_ACCESSORS(Int, int32_t, int32_t)
  ENGINE_BLOCK_ACCESSORS(Vector, Vector4, Vector4)
  ENGINE_BLOCK_ACCESSORS(Color, Color, Color)
  ENGINE_BLOCK_ACCESSORS(Matrix, const Matrix4x4&, Matrix4x4)
  ENGINE_BLOCK_ACCESSORS(Texture, Texture*, Texture*)
  ENGINE_BLOCK_ACCESSORS(FloatArray, const std::vector<float>&, std::vector<float>)
  ENGINE_BLOCK_ACCESSORS(VectorArray, const std::vector<Vector4>&, std::vector<Vector4>)
#undef ENGINE_BLOCK_ACCESSORS
  bool HasFloat(std::string_view name) const { return bag_.HasFloat(Shader::PropertyToID(name)); }
  bool HasFloat(int32_t id) const { return bag_.HasFloat(id); }
  bool HasColor(std::string_view name) const { return bag_.HasColor(Shader::PropertyToID(name)); }
  bool HasColor(int32_t id) const { return bag_.HasColor(id); }
  // From here on the checks take only ids; a caller with a name converts it through
  // Shader::PropertyToID first.
  bool HasVector(int32_t id) const { return bag_.HasVector(id); }
  bool HasTexture(int32_t id) const { return bag_.HasTexture(id); }
  bool HasProperty(int32_t id) const { return bag_.Has(id); }
  bool isEmpty() const { return bag_.isEmpty(); }
  void Clear() { bag_.Clear(); }
  // The reference is tied to this block and shows later changes to it.
  const PropertyBag& bag() const { return bag_; }

 private:
  PropertyBag bag_;
};

}  // namespace engine
