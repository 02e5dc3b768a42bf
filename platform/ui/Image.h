/*
 * Declares the two textured graphics, one fed by a sprite and one by a plain texture. Image is
 * also a layout element, so layout groups can size it from its sprite; RawImage offers no sizes of
 * its own. Setters that affect the picture mark the graphic dirty, and the mesh is refilled later
 * by the canvas update that Graphic registers for.
 */
#pragma once
#include "engine/core/Ref.h"
#include "ui/ILayoutElement.h"
#include "ui/MaskableGraphic.h"

namespace engine {
class Sprite;
}

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// A graphic that draws a sprite (simple, sliced, tiled or filled).
class Image : public MaskableGraphic, public ILayoutElement {
 public:
  static void DescribeFields(engine::Fields<Image>& f);
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  // Horizontal and Vertical crop the quad along one axis, and fillOrigin picks the side it grows
  // from.
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  engine::Ref<engine::Sprite> sprite() const { return sprite_; }
  void set_sprite(engine::Ref<engine::Sprite> s);
  // The sprite actually used: texture, native size, preferred size and pixelsPerUnit read it
  // through here, so an override affects them together.
  engine::Ref<engine::Sprite> overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void set_overrideSprite(engine::Ref<engine::Sprite> s);
  Type type() const { return type_; }
  void set_type(Type t) { type_ = t; SetVerticesDirty(); }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
  // The filled fraction, kept in 0..1.
  float fillAmount() const { return fillAmount_; }
  // Values outside 0..1 are clamped, and an unchanged result does not dirty the mesh.
  void set_fillAmount(float v);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool v) { fillClockwise_ = v; SetVerticesDirty(); }
  int fillOrigin() const { return fillOrigin_; }
  // For horizontal and vertical fills, 1 means the right or top edge; other values act as left or
  // bottom.
  void set_fillOrigin(int v) { fillOrigin_ = v; SetVerticesDirty(); }
  bool fillCenter() const { return fillCenter_; }
  void set_fillCenter(bool v) { fillCenter_ = v; SetVerticesDirty(); }
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool v) { preserveAspect_ = v; SetVerticesDirty(); }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  // The floor of 0.01 keeps pixelsPerUnit, a divisor in the size methods, from reaching zero
  // through this factor. A NaN fails the comparison and also becomes 0.01.
  void set_pixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f; }
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void set_alphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }
  // Sprite pixels per unit over the canvas's reference pixels per unit (1 without a sprite).
  float pixelsPerUnit() const;

  engine::Ref<engine::Texture> mainTexture() const override;
  // Sizes the rect to the sprite's rect over pixelsPerUnit; nothing without a sprite.
  void SetNativeSize() override;

  // Sprite size over pixelsPerUnit, worked out again on every call, so it follows changes of
  // sprite or canvas.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // Zero lets a layout shrink the image to nothing when space runs out.
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  engine::Ref<engine::Sprite> sprite_, overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  // Full by default, so switching the type to Filled changes nothing visible until the amount
  // drops below 1.
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.0f;
  float alphaHitTestMinimumThreshold_ = 0;
};

// A graphic that draws a texture with a uv rect.
class RawImage : public MaskableGraphic {
 public:
  static void DescribeFields(engine::Fields<RawImage>& f);
  engine::Ref<engine::Texture> texture() const { return texture_; }
  void set_texture(engine::Ref<engine::Texture> t) {
    texture_ = std::move(t);
    // Both flags are needed: the mesh and the texture reference belong to separate steps of
    // Rebuild.
    SetVerticesDirty();
    SetMaterialDirty();
  }
  engine::Rect uvRect() const { return uvRect_; }
  void set_uvRect(engine::Rect r) { uvRect_ = r; SetVerticesDirty(); }
  engine::Ref<engine::Texture> mainTexture() const override { return texture_; }
  void SetNativeSize() override;

 private:
  engine::Ref<engine::Texture> texture_;
  // The whole texture, in normalised coordinates. SetNativeSize multiplies the texture's size by
  // this width and height.
  engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace ui
