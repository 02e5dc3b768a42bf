#pragma once
#include "ui/Graphic.h"
#include "ui/UnityEvent.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// A graphic that masks (RectMask2D) can cull: it is culled when its rect lies outside the mask's.
class MaskableGraphic : public Graphic {
 public:
  static void DescribeFields(engine::Fields<MaskableGraphic>& f);
  bool maskable() const { return maskable_; }
  void set_maskable(bool v) { maskable_ = v; SetMaterialDirty(); }
  bool isMaskingGraphic() const { return isMaskingGraphic_; }
  void set_isMaskingGraphic(bool v) { isMaskingGraphic_ = v; }
  UnityEvent<bool>& onCullStateChanged() { return onCullStateChanged_; }
  // Culls the graphic when its rect, in canvas space, does not overlap the clip rect.
  virtual void Cull(engine::Rect clipRect, bool validRect);
  bool culled() const;

  void Rebuild(CanvasUpdate executing) override;

 private:
  bool maskable_ = true;
  bool isMaskingGraphic_ = false;
  UnityEvent<bool> onCullStateChanged_;
};

// Clips the maskable graphics below it to its rect, shrunk by the padding (left, bottom, right, top).
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  static void DescribeFields(engine::Fields<RectMask2D>& f);
  RectMask2D() : UIBehaviour(true) {}
  engine::Vector4 padding() const { return padding_; }
  void set_padding(engine::Vector4 p) { padding_ = p; }
  engine::Vector2 softness() const { return softness_; }
  void set_softness(engine::Vector2 s) { softness_ = s; }
  // The padded rect in world space (x, y, width, height of the world corners).
  engine::Rect canvasRect() const;
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Ref<engine::Camera>& eventCamera) override;

 private:
  engine::Vector4 padding_;
  engine::Vector2 softness_;
};

}  // namespace ui
