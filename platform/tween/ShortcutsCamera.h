#pragma once
// Shortcut tweens of a camera, for any type with the camera's accessors.
#include "tween/ShortcutSupport.h"

namespace tween {

template <class T>
concept HasFieldOfView = requires(T& t, float v) {
  { t.fieldOfView() } -> std::convertible_to<float>;
  t.set_fieldOfView(v);
};
template <class T>
concept HasOrthographicSize = requires(T& t, float v) {
  { t.orthographicSize() } -> std::convertible_to<float>;
  t.set_orthographicSize(v);
};

template <HasFieldOfView T>
TweenerPtr<float> DOFieldOfView(T* target, float endValue, float duration) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<float>(
      target, [r] { return static_cast<float>(r->fieldOfView()); }, [r](float v) { r->set_fieldOfView(v); }, endValue,
      duration);
}

template <HasOrthographicSize T>
TweenerPtr<float> DOOrthoSize(T* target, float endValue, float duration) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<float>(
      target, [r] { return static_cast<float>(r->orthographicSize()); }, [r](float v) { r->set_orthographicSize(v); },
      endValue, duration);
}

}  // namespace tween
