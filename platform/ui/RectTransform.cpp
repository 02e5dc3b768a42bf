/*
 * Computes a rectangle from its parent's rect, its anchors, pivot and size delta, and turns
 * anchored positions into local ones. The anchored position is not stored: it is the local
 * position minus an anchor reference point, so it shifts whenever a value behind that point
 * changes. The setters for anchors, pivot and size therefore go through Change, which records
 * anchored positions, applies the edit and writes them back.
 */
#include "ui/RectTransform.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(ui::RectTransform, RectTransform)

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;


Rect RectTransform::parentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parentPtr())) return p->rect();
  return Rect();
}

Rect RectTransform::rect() const {
  const Rect pr = parentRect();
  // A parent 800 wide, anchors 0.25 and 0.75 and a size delta of 20 give 420; with a pivot of 0.5
  // the rect then starts at -210, as the pivot is the local origin.
  const Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::anchorReference() const {
  const Rect pr = parentRect();
  // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
  // parent's size.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.position() + Vector2::Scale(pr.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3& lp = localPosition();
  return Vector2(lp.x, lp.y) - anchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  const Vector2 lp = anchorReference() + v;
  set_localPosition(Vector3(lp.x, lp.y, localPosition().z));
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return Vector3(a.x, a.y, localPosition().z);
}

void RectTransform::set_anchoredPosition3D(const Vector3& v) {
  const Vector2 lp = anchorReference() + Vector2(v.x, v.y);
  set_localPosition(Vector3(lp.x, lp.y, v.z));
}

// Runs a change of this rect's layout, keeping the anchored position of this rect and its children.
template <class F>
void RectTransform::Change(F&& change) {
  // Read before the edit, because afterwards the same local positions would yield different
  // anchored ones.
  const Vector2 own = anchoredPosition();
  std::vector<std::pair<RectTransform*, Vector2>> kids;
  for (engine::Transform* c : children())
    if (auto* r = dynamic_cast<RectTransform*>(c)) kids.emplace_back(r, r->anchoredPosition());
  change();
  set_anchoredPosition(own);
  for (auto& [r, a] : kids) {
    r->set_anchoredPosition(a);
    r->Resync();
  }
}

void RectTransform::Resync() {
  Change([] {});
}

void RectTransform::set_anchorMin(Vector2 v) {
  Change([&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(Vector2 v) {
  Change([&] { anchorMax_ = v; });
}
void RectTransform::set_pivot(Vector2 v) {
  Change([&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(Vector2 v) {
  Change([&] { sizeDelta_ = v; });
}

void RectTransform::set_offsetMin(Vector2 v) {
  const Vector2 offset = v - offsetMin();
  Change([&] { sizeDelta_ -= offset; });
  // Moves the pivot by its share so that the opposite corner stays. With pivot 0.5, size delta 100
  // and position 0, changing offsetMin from -50 to -30 gives size delta 80 and position 10, and
  // offsetMax remains 50.
  set_anchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::set_offsetMax(Vector2 v) {
  const Vector2 offset = v - offsetMax();
  Change([&] { sizeDelta_ += offset; });
  set_anchoredPosition(anchoredPosition() + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = parentRect().size();
  Vector2 sd = sizeDelta_;
  // Solves rect() for the size delta: size 300 in a parent of 800 with an anchor span of 0.5 gives
  // -100.
  sd[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
  amin[axis] = anchor;
  amax[axis] = anchor;
  sd[axis] = size;
  Change([&] {
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
  });
  Vector2 pos = anchoredPosition();
  // Positions count from the chosen edge to the pivot: size 100, inset 10 and pivot 0.5 give 60
  // from the left and -60 from the right.
  pos[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  set_anchoredPosition(pos);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners[0] = Vector3(r.xMin(), r.yMin(), 0);
  corners[1] = Vector3(r.xMin(), r.yMax(), 0);
  corners[2] = Vector3(r.xMax(), r.yMax(), 0);
  corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  for (Vector3& c : corners) c = TransformPoint(c);
}

}  // namespace ui
