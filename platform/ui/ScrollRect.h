/*
 * Declares a scrolling view whose drag and scroll handlers, LateUpdate and position setters share
 * one set of motion state. The position can be read and written as a pair or one axis at a time,
 * and each of those accessors goes through GetNormalizedPosition or SetNormalizedPosition with an
 * axis index, 0 for horizontal and 1 for vertical. Settings such as elasticity and inertia are
 * plain stored values, while velocity_, dragging_ and the start and previous positions last from
 * one call to the next.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "ui/EventSystemHandlers.h"
#include "ui/UIBehaviour.h"
#include "ui/UnityEvent.h"

namespace engine {
template <class T>
class Fields;
}

namespace ui {

class RectTransform;
class Scrollbar;

// Moves its content within its viewport. The normalized position is 0 at the content's bottom
// (or left) edge and 1 at its top (or right); the clamped movement keeps the content inside at LateUpdate.
class ScrollRect : public UIBehaviour, public IScrollHandler, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler, public IInitializePotentialDragHandler {
 public:
  static void DescribeFields(engine::Fields<ScrollRect>& f);
  // The numbers are spelled out, so adding a name in between does not shift the others.
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  ScrollRect() : UIBehaviour(true) {}

  engine::Ref<RectTransform> content() const { return content_; }
  // Replaces the reference and nothing else: velocity_ and the recorded positions keep their
  // values.
  void set_content(engine::Ref<RectTransform> c) { content_ = std::move(c); }
  engine::Ref<RectTransform> viewport() const { return viewport_; }
  void set_viewport(engine::Ref<RectTransform> v) { viewport_ = std::move(v); }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void set_movementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void set_elasticity(float v) { elasticity_ = v; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void set_decelerationRate(float v) { decelerationRate_ = v; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void set_scrollSensitivity(float v) { scrollSensitivity_ = v; }
  engine::Ref<Scrollbar> horizontalScrollbar() const { return horizontalScrollbar_; }
  void set_horizontalScrollbar(engine::Ref<Scrollbar> s);
  engine::Ref<Scrollbar> verticalScrollbar() const { return verticalScrollbar_; }
  void set_verticalScrollbar(engine::Ref<Scrollbar> s);
  // Hands out the component's own event by reference. A caller who copies it into a local adds
  // listeners to the copy, not to the component.
  UnityEvent<engine::Vector2>& onValueChanged() { return onValueChanged_; }
  engine::Vector2 velocity() const { return velocity_; }
  void set_velocity(engine::Vector2 v) { velocity_ = v; }
  // Zeroes the speed only. The content stays where it is and dragging_ is untouched, so this does
  // not end a drag.
  void StopMovement() { velocity_ = engine::Vector2::zero(); }

  engine::Vector2 normalizedPosition() const {
    // No normalized value is stored in the class; both parts are worked out at the time of the
    // call.
    return engine::Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
  }
  void set_normalizedPosition(engine::Vector2 v) {
    // Two separate calls, horizontal first, with the axis as the second argument. A value of (0,
    // 1) becomes SetNormalizedPosition(0, 0) and then SetNormalizedPosition(1, 1), which asks for
    // the left edge and the top.
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
  }
  float horizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return GetNormalizedPosition(1); }
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // The rect the content is seen through: the viewport, else this object's rect.
  RectTransform* viewRect() const;

  void OnScroll(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;
  void OnEnable() override;

 protected:
  // The pair setter and both single-axis setters end here, so a subclass that overrides it sees
  // each axis as its own call.
  virtual void SetNormalizedPosition(float value, int axis);
  virtual void SetContentAnchoredPosition(engine::Vector2 position);

 private:
  float GetNormalizedPosition(int axis) const;
  // Const and void, so results can only come back through the two reference arguments.
  void UpdateBounds(engine::Bounds& view, engine::Bounds& content) const;
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  void UpdateScrollbars(engine::Vector2 offset);
  void UpdatePrevData();

  engine::Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  engine::Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
  UnityEvent<engine::Vector2> onValueChanged_;
  engine::Vector2 velocity_;
  bool dragging_ = false;
  engine::Vector2 pointerStartLocal_, contentStartPosition_, prevPosition_;
  // False on a new component, when nothing has been recorded in prevPosition_ yet.
  bool hasPrev_ = false;
};

}  // namespace ui
