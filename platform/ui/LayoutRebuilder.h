#pragma once
#include "engine/core/Ref.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/RectTransform.h"

namespace ui {

// Rebuilds the layout below a root: sizes are gathered bottom-up, then set top-down, first along x, then y.
class LayoutRebuilder : public ICanvasElement {
 public:
  explicit LayoutRebuilder(RectTransform* root) : root_(root) {}

  // Queues the layout that a rect belongs to (its topmost enclosing layout group) for the next canvas update.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Runs the layout of a rect and its children now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);

  void Rebuild(CanvasUpdate executing) override;
  engine::Transform* elementTransform() const override { return root_.get(); }
  bool IsDestroyed() const override { return !root_; }

 private:
  engine::Ref<RectTransform> root_;
};

// Reads layout sizes of a rect from the layout elements on its object.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
  static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
  static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
  static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
  static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
  static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }
};

}  // namespace ui
