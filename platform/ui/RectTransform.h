#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

// The UI's transform: a rectangle placed by anchors (fractions of the parent's rect), a pivot and
// an anchored position, sized by sizeDelta. The anchored position is kept when the parent's rect,
// the anchors or the pivot change; the local position follows.
class RectTransform : public engine::Transform {
 public:
  static void DescribeFields(engine::Fields<RectTransform>& f);
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  engine::Rect rect() const;
  engine::Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(engine::Vector2 v);
  engine::Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(engine::Vector2 v);
  engine::Vector2 pivot() const { return pivot_; }
  void set_pivot(engine::Vector2 v);
  engine::Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(engine::Vector2 v);
  engine::Vector2 anchoredPosition() const;
  void set_anchoredPosition(engine::Vector2 v);
  engine::Vector3 anchoredPosition3D() const;
  void set_anchoredPosition3D(const engine::Vector3& v);
  engine::Vector2 offsetMin() const { return anchoredPosition() - engine::Vector2::Scale(sizeDelta_, pivot_); }
  void set_offsetMin(engine::Vector2 v);
  engine::Vector2 offsetMax() const {
    return anchoredPosition() + engine::Vector2::Scale(sizeDelta_, engine::Vector2::one() - pivot_);
  }
  void set_offsetMax(engine::Vector2 v);

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Corners in local and in world space: bottom left, top left, top right, bottom right.
  void GetLocalCorners(std::array<engine::Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<engine::Vector3, 4>& corners) const;
  void ForceUpdateRectTransforms() { Resync(); }

  // The parent's rect, or an empty rect at the origin when the parent is not a RectTransform.
  engine::Rect parentRect() const;

  // The anchored position as a serialized field: it reads and writes through its rect.
  struct AnchoredPositionField {
    RectTransform* owner;
  };

 private:
  template <class F>
  void Change(F&& change);
  void Resync();
  engine::Vector2 anchorReference() const;

  engine::Vector2 anchorMin_{0.5f, 0.5f};
  engine::Vector2 anchorMax_{0.5f, 0.5f};
  engine::Vector2 pivot_{0.5f, 0.5f};
  engine::Vector2 sizeDelta_{100.0f, 100.0f};
  AnchoredPositionField anchoredPositionField_{this};
};

}  // namespace ui
