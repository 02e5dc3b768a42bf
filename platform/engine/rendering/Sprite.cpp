/*
 * Turns a texture rectangle into drawable geometry in local units, either the default quad or a
 * caller's own mesh. CreateOwned does the work and Create adds engine ownership on top. The pivot
 * arrives normalised and is stored in pixels; bounds() and OverrideGeometry both depend on that.
 * vertices_ and uv_ run in parallel, one texture coordinate per vertex, and triangles_ indexes
 * both.
 */
#include "engine/rendering/Sprite.h"

#include <stdexcept>

#include "engine/rendering/Texture.h"

namespace engine {

Ref<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  std::shared_ptr<Sprite> s = CreateOwned(texture, rect, pivot, pixelsPerUnit);
  // The Ref must be taken before the move, because s is empty once Keep has it.
  Ref<Sprite> ref(s.get());
  Keep(std::move(s));
  return ref;
}

std::shared_ptr<Sprite> Sprite::CreateOwned(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives; every
  // size below is divided by this value.
  if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("Sprite.Create: pixelsPerUnit must be positive");
  // Without a texture there is nothing to lie outside of, so any rectangle passes.
  if (texture && (rect.x() < 0.0f || rect.y() < 0.0f || rect.xMax() > static_cast<float>(texture->width()) ||
                  rect.yMax() > static_cast<float>(texture->height())))
    throw std::invalid_argument("Sprite.Create: the rectangle lies outside the texture");
  auto s = std::make_shared<Sprite>();
  s->texture_ = Ref<Texture2D>(texture);
  if (texture) s->set_name(texture->name());
  s->rect_ = rect;
  // A pivot of (0.5, 0.5) in a 64 x 32 rectangle is stored as (32, 16).
  s->pivot_ = Vector2(pivot.x * rect.width(), pivot.y * rect.height());
  s->pixelsPerUnit_ = pixelsPerUnit;
  // Places the pivot at the local origin: with that 64 x 32 example and 100 pixels per unit, left
  // is -0.32, right 0.32, bottom -0.16 and top 0.16.
  const float left = -s->pivot_.x / pixelsPerUnit, bottom = -s->pivot_.y / pixelsPerUnit;
  const float right = left + rect.width() / pixelsPerUnit, top = bottom + rect.height() / pixelsPerUnit;
  // Top-left, top-right, bottom-right, bottom-left.
  s->vertices_ = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // A missing texture or a zero side divides by 1, so the coordinates stay finite and are simply
  // pixels.
  const float tw = texture && texture->width() > 0 ? static_cast<float>(texture->width()) : 1.0f;
  const float th = texture && texture->height() > 0 ? static_cast<float>(texture->height()) : 1.0f;
  const float u0 = rect.xMin() / tw, u1 = rect.xMax() / tw, v0 = rect.yMin() / th, v1 = rect.yMax() / th;
  // Same corner order as vertices_; v1 belongs to the top corners because texture rows count up
  // from the bottom.
  s->uv_ = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  s->triangles_ = {0, 1, 2, 2, 3, 0};
  return s;
}

// Computed from the rectangle, not from vertices_, so it stays the same after OverrideGeometry.
Bounds Sprite::bounds() const {
  const Vector2 size(rect_.width() / pixelsPerUnit_, rect_.height() / pixelsPerUnit_);
  const Vector2 min(-pivot_.x / pixelsPerUnit_, -pivot_.y / pixelsPerUnit_);
  return Bounds(Vector3(min.x + size.x * 0.5f, min.y + size.y * 0.5f, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine

namespace engine {

// Every check comes before the first change, which is what keeps the old geometry when one of them
// throws.
void Sprite::OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles) {
  if (vertices.size() < 3 || vertices.size() > 65535)
    throw std::invalid_argument("Sprite.OverrideGeometry: between 3 and 65535 vertices are needed");
  if (triangles.empty() || triangles.size() % 3 != 0)
    throw std::invalid_argument("Sprite.OverrideGeometry: the triangles must come three indices each");
  // The negated form also refuses NaN coordinates, which fail every comparison.
  for (const Vector2& v : vertices)
    if (!(v.x >= 0.0f && v.y >= 0.0f && v.x <= rect_.width() && v.y <= rect_.height()))
      throw std::invalid_argument("Sprite.OverrideGeometry: a vertex lies outside the rectangle");
  for (const uint16_t index : triangles)
    if (index >= vertices.size()) throw std::invalid_argument("Sprite.OverrideGeometry: a triangle names no vertex");
  const Texture2D* texture = texture_.get();
  const float tw = texture && texture->width() > 0 ? static_cast<float>(texture->width()) : 1.0f;
  const float th = texture && texture->height() > 0 ? static_cast<float>(texture->height()) : 1.0f;
  vertices_.clear();
  uv_.clear();
  // Same mapping as in CreateOwned: vertex (0, 0) with pivot (32, 16) at 100 pixels per unit lands
  // at (-0.32, -0.16).
  for (const Vector2& v : vertices) {
    vertices_.emplace_back((v.x - pivot_.x) / pixelsPerUnit_, (v.y - pivot_.y) / pixelsPerUnit_);
    uv_.emplace_back((rect_.x() + v.x) / tw, (rect_.y() + v.y) / th);
  }
  triangles_ = triangles;
}

}  // namespace engine
