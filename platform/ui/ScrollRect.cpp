/*
 * Moves a content rect inside a view rect in response to wheel, drag and scrollbar input, and
 * keeps scrollbars and listeners in step. Positions are measured by UpdateBounds in the view's
 * local space; CalculateOffset then gives the correction that brings the content back over the
 * view. Input handlers write the content's anchored position at once, while LateUpdate runs
 * spring-back and decay, refreshes the scrollbars and reports movement. The velocity is shared:
 * LateUpdate advances it, and a left press or a scrollbar move clears it.
 */
#include "ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"
#include "ui/Slider.h"

ENGINE_REGISTER_TYPE_NAMED(ui::ScrollRect, ScrollRect)

namespace ui {

using engine::Bounds;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

RectTransform* ScrollRect::viewRect() const { return viewport_ ? viewport_.get() : rectTransform(); }

void ScrollRect::set_horizontalScrollbar(engine::Ref<Scrollbar> s) {
  horizontalScrollbar_ = std::move(s);
  if (horizontalScrollbar_)
    horizontalScrollbar_->onValueChanged().AddListener([self = engine::Ref<ScrollRect>(this)](float v) {
      // The captured Ref turns false once this object is destroyed, which the scrollbar may
      // outlive.
      if (self) self->SetNormalizedPosition(v, 0);
    });
}

void ScrollRect::set_verticalScrollbar(engine::Ref<Scrollbar> s) {
  verticalScrollbar_ = std::move(s);
  if (verticalScrollbar_)
    verticalScrollbar_->onValueChanged().AddListener([self = engine::Ref<ScrollRect>(this)](float v) {
      if (self) self->SetNormalizedPosition(v, 1);
    });
}

// View and content bounds in the view's local space; content smaller than the view is grown around its pivot.
void ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
  RectTransform* vr = viewRect();
  const engine::Rect r = vr->rect();
  view = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width(), r.height(), 0));
  if (!content_) {
    content = Bounds();
    return;
  }
  std::array<Vector3, 4> corners;
  content_->GetWorldCorners(corners);
  Vector3 vmin(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
  Vector3 vmax(Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (const Vector3& c : corners) {
    const Vector3 p = vr->InverseTransformPoint(c);
    vmin = Vector3::Min(vmin, p);
    vmax = Vector3::Max(vmax, p);
  }
  content = Bounds(vmin, Vector3::zero());
  content.Encapsulate(vmax);
  Vector3 size = content.size();
  Vector3 center = content.center();
  const Vector2 pivot = content_->pivot();
  const Vector3 excess = view.size() - size;
  if (excess.x > 0) {
    // The pivot decides which side grows. View 200 and content from 0 to 100 with pivot 0: the
    // center moves from 50 to 100, so the left edge stays at 0 and the right one reaches 200.
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = view.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = view.size().y;
  }
  content = Bounds(center, size);
}

float ScrollRect::GetNormalizedPosition(int axis) const {
  Bounds view, content;
  UpdateBounds(view, content);
  const float cs = content.size()[axis], vs = view.size()[axis];
  // Nothing is hidden here, and the division below would be by about zero, so the answer is one
  // end or the other.
  if (cs <= vs || Mathf::Approximately(cs, vs)) return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
  // View from 0 with size 200 and content from -150 with size 500 give 150 / 300 = 0.5.
  return (view.min()[axis] - content.min()[axis]) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content_) return;
  Bounds view, content;
  UpdateBounds(view, content);
  const float hidden = content.size()[axis] - view.size()[axis];
  // The inverse of GetNormalizedPosition: value 0.5 with 300 hidden and the view starting at 0
  // puts the content's start at -150.
  const float contentMin = view.min()[axis] - value * hidden;
  const float newPos = content_->anchoredPosition()[axis] + contentMin - content.min()[axis];
  Vector2 pos = content_->anchoredPosition();
  if (std::abs(pos[axis] - newPos) > 0.01f) {
    pos[axis] = newPos;
    content_->set_anchoredPosition(pos);
    // Otherwise leftover velocity would carry the content away from the value just set.
    velocity_[axis] = 0;
  }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content_) return;
  const Vector2 current = content_->anchoredPosition();
  // A locked axis keeps its present value, whatever the caller computed.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content_->set_anchoredPosition(position);
}

// Gives what must be added after a move by delta to close a gap at the view's edge. View 0 to 200,
// content 0 to 500 and a delta.x of 30 leave a gap of 30 on the left, so offset.x is -30. Gaps up
// to 0.001 are ignored as rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset = Vector2::zero();
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view, content;
  UpdateBounds(view, content);
  Vector2 min(content.min()), max(content.max());
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = view.max().x - max.x;
    const float minOffset = view.min().x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = view.max().y - max.y;
    const float minOffset = view.min().y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActive() || !content_) return;
  Vector2 delta = data.scrollDelta;
  // A positive wheel y must lower the content to reveal its upper part.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    // With one axis open, the stronger wheel direction drives it: after the flip, (5, -2) becomes
    // a vertical delta of 5.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Only Clamped is corrected here; Elastic may overshoot and is pulled back in LateUpdate.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  data.Use();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  pointerStartLocal_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, {}, pointerStartLocal_);
  // OnDrag measures from this fixed start, so errors do not add up over many events.
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, {}, local)) return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // Past the edge the content follows the pointer less and less.
    const Bounds view = Bounds(Vector3::zero(), Vector3(viewRect()->rect().width(), viewRect()->rect().height(), 0));
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0 && view.size()[a] > 0) {
        const float over = -offset[a];
        position[a] -= over;
        position[a] += (1 - 1 / (std::abs(over) * 0.55f / view.size()[a] + 1)) * view.size()[a] * (over < 0 ? -1 : 1);
      }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnEnable() {
  // The first LateUpdate after enabling reports no change, having no earlier position to compare
  // with.
  hasPrev_ = false;
  if (content_) LayoutRebuilder::MarkLayoutForRebuild(content_.get());
}

void ScrollRect::LateUpdate() {
  if (!content_) return;
  // Unscaled time keeps the motion running while the game's time scale is 0.
  const float dt = engine::Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = content_->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType_ == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        position[a] = Mathf::SmoothDamp(content_->anchoredPosition()[a], content_->anchoredPosition()[a] + offset[a],
                                        speed, elasticity_, Mathf::Infinity, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.25 leaves
        // a quarter after one second, whether in one step or in two steps that each leave half.
        velocity_[a] *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  // Measured again because the content may have moved above.
  offset = CalculateOffset(Vector2::zero());
  UpdateScrollbars(offset);
  const Vector2 now = content_->anchoredPosition();
  // Comparing once per frame merges several moves into one event.
  if (hasPrev_ && now != prevPosition_) onValueChanged_.Invoke(normalizedPosition());
  UpdatePrevData();
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
  hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  Bounds view, content;
  UpdateBounds(view, content);
  if (horizontalScrollbar_) {
    // The handle shows the visible share: view 200 of content 500 gives 0.4, and an overshoot of
    // 50 shrinks it to 0.3.
    horizontalScrollbar_->set_size(content.size().x > 0 ? Mathf::Clamp01((view.size().x - std::abs(offset.x)) /
                                                                         content.size().x)
                                                        : 1.0f);
    // Setting the value silently keeps the bar's listener from calling back into
    // SetNormalizedPosition.
    horizontalScrollbar_->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (verticalScrollbar_) {
    verticalScrollbar_->set_size(content.size().y > 0 ? Mathf::Clamp01((view.size().y - std::abs(offset.y)) /
                                                                       content.size().y)
                                                      : 1.0f);
    verticalScrollbar_->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

}  // namespace ui
