/*
 * Adds shifted, recoloured copies of a graphic's vertices ahead of the existing ones. Each
 * ModifyMesh unpacks the helper into a flat triangle stream, passes it through ApplyShadow, then
 * clears the helper and loads the longer stream back.
 */
#include "ui/Shadow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Shadow, Shadow)
ENGINE_REGISTER_TYPE_NAMED(ui::Outline, Outline)

namespace ui {

void Shadow::set_effectDistance(engine::Vector2 d) {
  constexpr float kMax = 600.0f;  // the engine's limit on the distance
  // Each axis is limited on its own, so (900, -20) becomes (600, -20) and the direction can
  // change.
  d.x = d.x > kMax ? kMax : (d.x < -kMax ? -kMax : d.x);
  d.y = d.y > kMax ? kMax : (d.y < -kMax ? -kMax : d.y);
  effectDistance_ = d;
  Refresh();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, engine::Color32 color, int start, int end, float x,
                         float y) const {
  // Copied out first, because inserting into verts can reallocate it and invalidate iterators into
  // it.
  std::vector<UIVertex> copy(verts.begin() + start, verts.begin() + end);
  for (UIVertex& v : copy) {
    v.position.x += x;
    v.position.y += y;
    engine::Color32 c = color;
    // Scales the alpha by the vertex's own: 128 and 128 give 16384 / 255 = 64. The product is
    // computed as int, so it does not overflow.
    if (useGraphicAlpha_) c.a = static_cast<uint8_t>((c.a * v.color.a) / 255);
    v.color = c;
  }
  verts.insert(verts.begin() + start, copy.begin(), copy.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  ApplyShadow(stream, engine::Color32(effectColor_), 0, static_cast<int>(stream.size()), effectDistance_.x,
              effectDistance_.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  const int n = static_cast<int>(stream.size());
  const engine::Color32 c(effectColor());
  const engine::Vector2 d = effectDistance();
  ApplyShadow(stream, c, 0, n, d.x, d.y);
  ApplyShadow(stream, c, 0, n, d.x, -d.y);
  ApplyShadow(stream, c, 0, n, -d.x, d.y);
  ApplyShadow(stream, c, 0, n, -d.x, -d.y);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace ui
