#pragma once
// Shortcut tweens of a UI rect's anchored position and size, for any target with the accessors
// below (the UI kit's RectTransform). Snapping rounds each value to whole numbers.
#include "engine/math/Vector2.h"
#include "tween/ShortcutSupport.h"

namespace tween {

template <class T>
concept HasAnchoredPosition = requires(T& t, engine::Vector2 v) {
  { t.anchoredPosition() } -> std::convertible_to<engine::Vector2>;
  t.set_anchoredPosition(v);
};
template <class T>
concept HasSizeDelta = requires(T& t, engine::Vector2 v) {
  { t.sizeDelta() } -> std::convertible_to<engine::Vector2>;
  t.set_sizeDelta(v);
};

// The anchored position to endValue.
template <HasAnchoredPosition T>
TweenerPtr<engine::Vector2> DOAnchorPos(T* target, engine::Vector2 endValue, float duration, bool snapping = false) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<engine::Vector2>(
             target, [r] { return engine::Vector2(r->anchoredPosition()); },
             [r](engine::Vector2 v) { r->set_anchoredPosition(v); }, endValue, duration)
      ->SetSnapping(snapping);
}

// The anchored position's x to endValue; y is left as it is at each update.
template <HasAnchoredPosition T>
TweenerPtr<float> DOAnchorPosX(T* target, float endValue, float duration, bool snapping = false) {
  T* r = target;
  return detail::Make<float>(
             target, [r] { return engine::Vector2(r->anchoredPosition()).x; },
             [r](float x) {
               engine::Vector2 p = r->anchoredPosition();
               p.x = x;
               r->set_anchoredPosition(p);
             },
             endValue, duration)
      ->SetSnapping(snapping);
}

// The anchored position's y to endValue; x is left as it is at each update.
template <HasAnchoredPosition T>
TweenerPtr<float> DOAnchorPosY(T* target, float endValue, float duration, bool snapping = false) {
  T* r = target;
  return detail::Make<float>(
             target, [r] { return engine::Vector2(r->anchoredPosition()).y; },
             [r](float y) {
               engine::Vector2 p = r->anchoredPosition();
               p.y = y;
               r->set_anchoredPosition(p);
             },
             endValue, duration)
      ->SetSnapping(snapping);
}

// The size delta to endValue.
template <HasSizeDelta T>
TweenerPtr<engine::Vector2> DOSizeDelta(T* target, engine::Vector2 endValue, float duration, bool snapping = false) {
  T* r = target;
  return detail::Make<engine::Vector2>(
             target, [r] { return engine::Vector2(r->sizeDelta()); },
             [r](engine::Vector2 v) { r->set_sizeDelta(v); }, endValue, duration)
      ->SetSnapping(snapping);
}

}  // namespace tween
