/*
 * Turns key moves, pointer drags and script calls into a number for two controls, a slider over a
 * chosen range and a scrollbar over 0..1. Input paths meet in Set(), which clamps and stores the
 * number, redraws through UpdateVisuals(), and then calls the listeners if asked to. Drawing is
 * done purely with anchors on the fill and handle rects, so the parent rect acts as the track.
 * axis() picks the x or y component and reverse() flips the direction, which lets one piece of
 * code serve all four directions.
 */
#include "ui/Slider.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE_NAMED(ui::Slider, Slider)
ENGINE_REGISTER_TYPE_NAMED(ui::Scrollbar, Scrollbar)

namespace ui {

using engine::Mathf;
using engine::Vector2;

Slider::Slider() = default;

void Slider::Awake() {
  Selectable::Awake();
  // The loaded calls become listeners here, so calls_ has to be filled before Awake(). Target and
  // method are captured by value, which keeps each listener independent of the calls_ entry it
  // came from.
  for (const PersistentCall& call : calls_) {
    onValueChanged_.AddPersistentListener(
        [target = call.target, method = call.method](float value) {
          PersistentCall::Send(target, method, std::any(value), "Slider");
        },
        call.method);
  }
}

void Slider::set_minValue(float v) {
  if (minValue_ == v) return;
  minValue_ = v;
  // Re-clamps the stored value against the new bound and notifies if that moved it: with 0..10 and
  // value 7, a new maximum of 5 in set_maxValue() sends 5.
  Set(value_, true);
  // Set() returns early when the value still fits, yet its share of the range has changed, so the
  // redraw is needed here as well.
  UpdateVisuals();
}

void Slider::set_maxValue(float v) {
  if (maxValue_ == v) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
  if (wholeNumbers_ == v) return;
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

// Rounds on reading too, because value_ can hold a fraction that was loaded from a file and has
// not been through ClampValue() yet.
float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
  // An empty range has no meaningful fraction, so it reads as 0 and InverseLerp() is not asked to
  // divide by a zero width.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) { set_value(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::set_direction(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::set_fillRect(engine::Ref<RectTransform> r) {
  fillRect_ = std::move(r);
  UpdateVisuals();
}

void Slider::set_handleRect(engine::Ref<RectTransform> r) {
  handleRect_ = std::move(r);
  UpdateVisuals();
}

float Slider::ClampValue(float input) const {
  float v = Mathf::Clamp(input, minValue_, maxValue_);
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

float Slider::stepSize() const { return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f; }

void Slider::Set(float input, bool sendCallback) {
  const float v = ClampValue(input);
  // Compares after clamping, so pushing further against a limit neither redraws nor notifies.
  if (value_ == v) return;
  // Stored before the listeners run, so a listener that reads value() gets the new number.
  value_ = v;
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(v);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a loaded value into range silently; the redraw below covers the case where it was
  // already in range and Set() did nothing.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (fillRect_) {
    Vector2 amin = Vector2::zero(), amax = Vector2::one();
    // The fill grows from the end where the value is lowest: at n = 0.25 it spans 0..0.25, or
    // 0.75..1 when reversed.
    if (reverse())
      amin[a] = 1 - n;
    else
      amax[a] = n;
    fillRect_->set_anchorMin(amin);
    fillRect_->set_anchorMax(amax);
  }
  if (handleRect_) {
    Vector2 amin = Vector2::zero(), amax = Vector2::one();
    // Both anchors meet at one point along the axis, so the handle keeps its own length there
    // while stretching across the track the other way.
    amin[a] = amax[a] = reverse() ? 1 - n : n;
    handleRect_->set_anchorMin(amin);
    handleRect_->set_anchorMax(amax);
  }
}

void Slider::OnMove(AxisEventData& eventData) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  const bool horizontal = axis() == 0;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      // A move along the slider's axis changes the value only when no neighbour lies that way;
      // otherwise the base class handles it as navigation. A used-up move is marked even if the
      // value was already at its limit.
      if (horizontal && !FindSelectableOnLeft()) {
        Set(reverse() ? value() + stepSize() : value() - stepSize(), true);
        eventData.Use();
      } else {
        Selectable::OnMove(eventData);
      }
      break;
    case MoveDirection::Right:
      if (horizontal && !FindSelectableOnRight()) {
        // Right raises the value unless the slider runs right to left, when it lowers it.
        Set(reverse() ? value() - stepSize() : value() + stepSize(), true);
        eventData.Use();
      } else {
        Selectable::OnMove(eventData);
      }
      break;
    case MoveDirection::Up:
      if (!horizontal && !FindSelectableOnUp()) {
        Set(reverse() ? value() - stepSize() : value() + stepSize(), true);
        eventData.Use();
      } else {
        Selectable::OnMove(eventData);
      }
      break;
    case MoveDirection::Down:
      if (!horizontal && !FindSelectableOnDown()) {
        Set(reverse() ? value() + stepSize() : value() - stepSize(), true);
        eventData.Use();
      } else {
        Selectable::OnMove(eventData);
      }
      break;
    case MoveDirection::None: break;
  }
}

// The value under the pointer, along the track that holds the handle (or the fill).
void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* track = nullptr;
  // The handle's parent is preferred as the track; the fill's parent serves when there is no
  // handle or its parent is not a RectTransform.
  if (handleRect_) track = dynamic_cast<RectTransform*>(handleRect_->parentPtr());
  if (!track && fillRect_) track = dynamic_cast<RectTransform*>(fillRect_->parentPtr());
  if (!track) return;
  const engine::Rect r = track->rect();
  // A track without length would make the division below fail.
  if (r.size()[axis()] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, {}, local)) return;
  // Distance from the track's low edge over its length: an edge at -100, length 200 and local 50
  // give 0.75, which on a 0..10 slider sets 7.5, or 2.5 when reversed.
  const float n = Mathf::Clamp01((local[axis()] - r.position()[axis()]) / r.size()[axis()]);
  set_normalizedValue(reverse() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(eventData);
  // A press jumps straight to the pointed value, without waiting for a drag.
  if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(eventData);
}

float Scrollbar::value() const {
  float v = value_;
  // Snaps to evenly spaced stops that include both ends: with 5 steps, 0.3 becomes round(1.2) / 4
  // = 0.25. Zero or one step leaves the value continuous.
  if (numberOfSteps_ > 1) v = Mathf::Round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
  return v;
}

void Scrollbar::set_size(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::set_numberOfSteps(int n) {
  numberOfSteps_ = n < 0 ? 0 : (n > 11 ? 11 : n);
  // Snapping may change the visible value, so listeners are told: a stored 0.3 going to 5 steps
  // sends 0.25.
  Set(value_, true);
  UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback) {
  const float old = value_;
  // The clamped input is kept unsnapped; value() applies the steps, and listeners receive that
  // snapped result.
  value_ = Mathf::Clamp01(input);
  if (old == value()) {
    UpdateVisuals();
    return;
  }
  UpdateVisuals();
  if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect_) return;
  const int a = axis();
  Vector2 amin = Vector2::zero(), amax = Vector2::one();
  // The handle can travel only over the part it does not cover. With size 0.2 and value 0.25 it
  // starts at 0.2 and ends at 0.4, or spans 0.6..0.8 when reversed.
  const float movement = Mathf::Clamp01(value()) * (1 - size_);
  if (reverse()) {
    amin[a] = 1 - movement - size_;
    amax[a] = 1 - movement;
  } else {
    amin[a] = movement;
    amax[a] = movement + size_;
  }
  handleRect_->set_anchorMin(amin);
  handleRect_->set_anchorMax(amax);
}

void Scrollbar::OnMove(AxisEventData& eventData) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(eventData);
    return;
  }
  const float step = numberOfSteps_ > 1 ? 1.0f / (numberOfSteps_ - 1) : 0.1f;
  const bool horizontal = axis() == 0;
  float delta = 0;
  switch (eventData.moveDir) {
    case MoveDirection::Left: delta = horizontal && !FindSelectableOnLeft() ? -step : 0; break;
    case MoveDirection::Right: delta = horizontal && !FindSelectableOnRight() ? step : 0; break;
    case MoveDirection::Up: delta = !horizontal && !FindSelectableOnUp() ? step : 0; break;
    case MoveDirection::Down: delta = !horizontal && !FindSelectableOnDown() ? -step : 0; break;
    case MoveDirection::None: break;
  }
  // Zero means the move was off-axis, had no direction or has a neighbour to go to, so the base
  // class takes it.
  if (delta == 0) {
    Selectable::OnMove(eventData);
    return;
  }
  Set(value_ + (reverse() ? -delta : delta), true);
  eventData.Use();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable() || !handleRect_) return;
  auto* track = dynamic_cast<RectTransform*>(handleRect_->parentPtr());
  if (!track) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, {}, local)) return;
  const engine::Rect r = track->rect();
  // The free length of the track; it is zero when the handle fills the track, and dividing by it
  // would fail.
  const float remaining = r.size()[axis()] * (1 - size_);
  if (remaining <= 0) return;
  // Subtracting half the handle centres it on the pointer: on a track of 200 with size 0.2, a
  // pointer 100 from the edge gives (100 - 20) / 160 = 0.5. Results outside 0..1 are clamped by
  // Set().
  const float pos = (local[axis()] - r.position()[axis()] - r.size()[axis()] * size_ * 0.5f) / remaining;
  Set(reverse() ? 1 - pos : pos, true);
}

}  // namespace ui
