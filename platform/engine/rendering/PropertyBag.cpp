/*
 * Implements the typed reads of a property bag, plus the texture setter. Each getter looks the id
 * up once through Find, then tests which alternative the variant holds, so a missing id or an
 * unrelated type ends in a default value and never throws.
 */
#include "engine/rendering/PropertyBag.h"

#include "engine/rendering/Texture.h"

namespace engine {

// Null is stored as an entry too, so Has and HasTexture answer true for the id afterwards.
void PropertyBag::SetTexture(int32_t id, Texture* t) { values_[id] = Ref<Texture>(t); }

float PropertyBag::GetFloat(int32_t id) const {
  const Value* v = Find(id);
  if (!v) return 0.0f;
  if (const float* f = std::get_if<float>(v)) return *f;
  if (const int32_t* i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
  return 0.0f;
}

int32_t PropertyBag::GetInt(int32_t id) const {
  const Value* v = Find(id);
  if (!v) return 0;
  if (const int32_t* i = std::get_if<int32_t>(v)) return *i;
  // The cast drops the fraction toward zero: a stored 2.9f reads as 2 and -2.9f as -2.
  if (const float* f = std::get_if<float>(v)) return static_cast<int32_t>(*f);
  return 0;
}

Vector4 PropertyBag::GetVector(int32_t id) const {
  const Value* v = Find(id);
  if (!v) return Vector4::zero();
  if (const Vector4* x = std::get_if<Vector4>(v)) return *x;
  // Channels map by position, r, g, b, a to x, y, z, w, with no colour space conversion; GetColor
  // does the reverse.
  if (const Color* c = std::get_if<Color>(v)) return {c->r, c->g, c->b, c->a};
  return Vector4::zero();
}

Color PropertyBag::GetColor(int32_t id) const {
  const Value* v = Find(id);
  if (!v) return Color::clear();
  if (const Color* c = std::get_if<Color>(v)) return *c;
  if (const Vector4* x = std::get_if<Vector4>(v)) return {x->x, x->y, x->z, x->w};
  return Color::clear();
}

Matrix4x4 PropertyBag::GetMatrix(int32_t id) const {
  const Value* v = Find(id);
  if (const Matrix4x4* m = v ? std::get_if<Matrix4x4>(v) : nullptr) return *m;
  // The fallback is identity rather than zero, so transforming by an unset matrix leaves points
  // where they are.
  return Matrix4x4::identity();
}

Texture* PropertyBag::GetTexture(int32_t id) const {
  const Value* v = Find(id);
  if (const Ref<Texture>* t = v ? std::get_if<Ref<Texture>>(v) : nullptr) return t->get();
  return nullptr;
}

std::vector<float> PropertyBag::GetFloatArray(int32_t id) const {
  const Value* v = Find(id);
  if (const auto* a = v ? std::get_if<std::vector<float>>(v) : nullptr) return *a;
  return {};
}

std::vector<Vector4> PropertyBag::GetVectorArray(int32_t id) const {
  const Value* v = Find(id);
  if (const auto* a = v ? std::get_if<std::vector<Vector4>>(v) : nullptr) return *a;
  return {};
}

}  // namespace engine
