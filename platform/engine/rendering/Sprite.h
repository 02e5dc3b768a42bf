#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/rendering/Texture.h"

namespace engine {

// A rectangle of a texture with a pivot, drawn as a quad of two triangles.
class Sprite : public Object {
 public:
  // pivot is normalised within rect ((0.5, 0.5) is the centre). Throws std::invalid_argument when
  // pixelsPerUnit is not positive or the rectangle lies outside the texture.
  static Ref<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);
  // The same, owned by the caller (an asset loader) instead of kept by the engine.
  static std::shared_ptr<Sprite> CreateOwned(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f);

  Texture2D* texture() const { return texture_.get(); }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // In pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // In local units.
  Bounds bounds() const;
  const std::vector<Vector2>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<uint16_t>& triangles() const { return triangles_; }
  // Replaces the quad with the sprite's own outline, as the engine's geometry override does:
  // vertices in pixels from the rectangle's bottom-left corner, inside the rectangle; triangles
  // three indices each, all naming a vertex. std::invalid_argument otherwise (the sprite is kept).
  void OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles);

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  std::vector<Vector2> vertices_, uv_;
  std::vector<uint16_t> triangles_;
};

}  // namespace engine
