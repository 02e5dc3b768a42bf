#pragma once
// Shortcut tweens of a scroll view, for any type with its normalized-position accessors.
#include "tween/ShortcutSupport.h"

namespace tween {

template <class T>
concept HasVerticalNormalizedPosition = requires(T& t, float v) {
  { t.verticalNormalizedPosition() } -> std::convertible_to<float>;
  t.set_verticalNormalizedPosition(v);
};
template <class T>
concept HasHorizontalNormalizedPosition = requires(T& t, float v) {
  { t.horizontalNormalizedPosition() } -> std::convertible_to<float>;
  t.set_horizontalNormalizedPosition(v);
};

template <HasVerticalNormalizedPosition T>
TweenerPtr<float> DOVerticalNormalizedPos(T* target, float endValue, float duration, bool snapping = false) {
  T* r = target;  // the tween dies with an engine object target
  auto t = detail::Make<float>(
      target, [r] { return static_cast<float>(r->verticalNormalizedPosition()); },
      [r](float v) { r->set_verticalNormalizedPosition(v); }, endValue, duration);
  t->SetSnapping(snapping);
  return t;
}

template <HasHorizontalNormalizedPosition T>
TweenerPtr<float> DOHorizontalNormalizedPos(T* target, float endValue, float duration, bool snapping = false) {
  T* r = target;  // the tween dies with an engine object target
  auto t = detail::Make<float>(
      target, [r] { return static_cast<float>(r->horizontalNormalizedPosition()); },
      [r](float v) { r->set_horizontalNormalizedPosition(v); }, endValue, duration);
  t->SetSnapping(snapping);
  return t;
}

}  // namespace tween
