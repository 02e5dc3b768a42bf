/*
 * Builds the mesh of a sprite image and derives its natural size from the sprite. Sprite changes
 * mark layout, mesh and material dirty, while a fill change needs only a new mesh. Sizes go
 * through pixelsPerUnit, which ties the sprite's resolution to the canvas's reference.
 */
#include "ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/RenderingBridge.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Image, Image)
ENGINE_REGISTER_TYPE_NAMED(ui::RawImage, RawImage)

namespace ui {

using engine::Vector2;
using engine::Vector3;

void Image::set_sprite(engine::Ref<engine::Sprite> s) {
  if (sprite_ == s && sprite_.raw() == s.raw()) return;
  sprite_ = std::move(s);
  SetAllDirty();
}

void Image::set_overrideSprite(engine::Ref<engine::Sprite> s) {
  // While this is set it replaces sprite_ for drawing and sizing; an empty reference brings
  // sprite_ back.
  overrideSprite_ = std::move(s);
  SetAllDirty();
}

void Image::set_fillAmount(float v) {
  // Clamping before the comparison means that setting 1.5 on a full image counts as no change.
  const float clamped = engine::Mathf::Clamp01(v);
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

// A 200 ppu sprite on a canvas with reference 100 and multiplier 1 gives 2, so a sprite 400 pixels
// wide prefers a width of 200. Without a canvas the reference is 100.
float Image::pixelsPerUnit() const {
  const engine::Ref<engine::Sprite> s = overrideSprite();
  float spritePpu = 100.0f;
  if (s) spritePpu = RenderingBridge::SpritePixelsPerUnit(s);
  float reference = 100.0f;
  if (const auto c = canvas()) reference = c->referencePixelsPerUnit();
  return (s ? spritePpu : 100.0f) / reference * pixelsPerUnitMultiplier_;
}

engine::Ref<engine::Texture> Image::mainTexture() const { return RenderingBridge::SpriteTexture(overrideSprite()); }

void Image::SetNativeSize() {
  const auto r = RenderingBridge::SpriteRect(overrideSprite());
  if (!r) return;
  const float ppu = pixelsPerUnit();
  RectTransform* rt = rectTransform();
  // With both anchors at one point the parent's size no longer contributes, so sizeDelta is the
  // size itself.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta(Vector2(r->width() / ppu, r->height() / ppu));
  SetAllDirty();
}

float Image::preferredWidth() const {
  const auto r = RenderingBridge::SpriteRect(overrideSprite());
  // Without a sprite this reports 0, a real size, and not the -1 that means "no opinion".
  return r ? r->width() / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
  const auto r = RenderingBridge::SpriteRect(overrideSprite());
  return r ? r->height() / pixelsPerUnit() : 0.0f;
}

// A quad over the rect; a horizontal or vertical fill shortens it to the filled fraction.
void Image::OnPopulateMesh(VertexHelper& vh) {
  if (type_ != Type::Filled || fillAmount_ >= 1.0f ||
      (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical)) {
    if (type_ == Type::Filled && fillAmount_ <= 0.0f) {
      vh.Clear();
      return;
    }
    MaskableGraphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  if (fillAmount_ <= 0.0f) return;
  engine::Rect r = GetPixelAdjustedRect();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (fillMethod_ == FillMethod::Horizontal) {
    // The uvs shrink with the quad, so the sprite is cropped, not squeezed. At fill 0.25 a rect
    // 200 wide keeps 50: from the left u runs 0 to 0.25, and with origin 1 it hugs the right edge
    // with u from 0.75 to 1.
    const float w = r.width() * fillAmount_;
    if (fillOrigin_ == 1) {
      r.set_xMin(r.xMax() - w);
      u0 = 1 - fillAmount_;
    } else {
      r.set_width(w);
      u1 = fillAmount_;
    }
  } else {
    const float h = r.height() * fillAmount_;
    if (fillOrigin_ == 1) {
      r.set_yMin(r.yMax() - h);
      v0 = 1 - fillAmount_;
    } else {
      r.set_height(h);
      v1 = fillAmount_;
    }
  }
  const engine::Color32 c(color());
  vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), c, engine::Vector4(u0, v0));
  vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), c, engine::Vector4(u0, v1));
  vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), c, engine::Vector4(u1, v1));
  vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), c, engine::Vector4(u1, v0));
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void RawImage::SetNativeSize() {
  const auto size = RenderingBridge::TextureSize(texture_);
  if (!size) return;
  RectTransform* rt = rectTransform();
  rt->set_anchorMax(rt->anchorMin());
  // A 256 x 128 texture shown through a uv rect of 0.5 x 1 becomes 128 x 128, so its texels keep
  // their proportions.
  rt->set_sizeDelta(Vector2(size->x * uvRect_.width(), size->y * uvRect_.height()));
}

}  // namespace ui
