#pragma once
// Shortcut tweens of a rigid body, for any type with its position and rotation accessors and
// MovePosition / MoveRotation (the moves go through the body, as the physics kit expects).
#include "tween/ShortcutSupport.h"

namespace tween {

template <class T>
concept MovableBody = requires(T& t, engine::Vector3 p, engine::Quaternion q) {
  { t.position() } -> std::convertible_to<engine::Vector3>;
  { t.rotation() } -> std::convertible_to<engine::Quaternion>;
  t.MovePosition(p);
  t.MoveRotation(q);
};

template <MovableBody T>
TweenerPtr<engine::Vector3> DOMove(T* body, engine::Vector3 endValue, float duration, bool snapping = false) {
  T* r = body;  // the tween dies with an engine object target
  auto t = detail::Make<engine::Vector3>(
      body, [r] { return engine::Vector3(r->position()); }, [r](engine::Vector3 v) { r->MovePosition(v); }, endValue,
      duration);
  t->SetSnapping(snapping);
  return t;
}

namespace detail {
template <MovableBody T>
TweenerPtr<float> BodyAxis(T* body, int axis, float endValue, float duration, bool snapping) {
  T* r = body;  // the tween dies with an engine object target
  return Make<float>(
      body, [r, axis] { return engine::Vector3(r->position())[axis]; },
      [r, axis, snapping](float v) {
        engine::Vector3 p = r->position();
        p[axis] = snapping ? engine::Mathf::Round(v) : v;
        r->MovePosition(p);
      },
      endValue, duration);
}
}  // namespace detail

template <MovableBody T>
TweenerPtr<float> DOMoveX(T* body, float endValue, float duration, bool snapping = false) {
  return detail::BodyAxis(body, 0, endValue, duration, snapping);
}
template <MovableBody T>
TweenerPtr<float> DOMoveY(T* body, float endValue, float duration, bool snapping = false) {
  return detail::BodyAxis(body, 1, endValue, duration, snapping);
}
template <MovableBody T>
TweenerPtr<float> DOMoveZ(T* body, float endValue, float duration, bool snapping = false) {
  return detail::BodyAxis(body, 2, endValue, duration, snapping);
}

template <MovableBody T>
TweenPtr DORotate(T* body, engine::Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast) {
  T* r = body;  // the tween dies with an engine object target
  auto t = RotationTweener::Create([r] { return engine::Quaternion(r->rotation()); },
                                   [r](engine::Quaternion q) { r->MoveRotation(q); }, endValue, duration, mode);
  detail::Bind(*t, body);
  return t;
}

template <MovableBody T>
TweenPtr DOJump(T* body, engine::Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false) {
  T* r = body;  // the tween dies with an engine object target
  auto t = JumpTweener::Create([r] { return engine::Vector3(r->position()); },
                               [r](engine::Vector3 v) { r->MovePosition(v); }, endValue, jumpPower, numJumps, duration,
                               snapping);
  detail::Bind(*t, body);
  return t;
}

}  // namespace tween
