#pragma once
// Shortcut tweens of colours and fades, for any target with the accessors below (graphics, sprite
// renderers, materials, canvas groups, lights): written against the accessors so they work with the
// types of the UI and rendering kits.
#include <string>

#include "engine/math/Color.h"
#include "tween/ShortcutSupport.h"

namespace tween {

template <class T>
concept HasColor = requires(T& t, engine::Color c) {
  { t.color() } -> std::convertible_to<engine::Color>;
  t.set_color(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.set_alpha(a);
};
template <class T>
concept HasFloatProperties = requires(T& t, const std::string& n, float v) {
  { t.GetFloat(n) } -> std::convertible_to<float>;
  t.SetFloat(n, v);
};
template <class T>
concept HasColorProperties = requires(T& t, const std::string& n, engine::Color c) {
  { t.GetColor(n) } -> std::convertible_to<engine::Color>;
  t.SetColor(n, c);
};

// The colour (all four channels) to endValue.
template <HasColor T>
TweenerPtr<engine::Color> DOColor(T* target, engine::Color endValue, float duration) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<engine::Color>(
      target, [r] { return engine::Color(r->color()); }, [r](engine::Color c) { r->set_color(c); }, endValue, duration);
}

// The alpha to endValue: of alpha() where there is one, else of the colour's alpha.
template <class T>
  requires HasAlpha<T> || HasColor<T>
TweenerPtr<float> DOFade(T* target, float endValue, float duration) {
  T* r = target;  // the tween dies with an engine object target
  if constexpr (HasAlpha<T>) {
    return detail::Make<float>(
        target, [r] { return static_cast<float>(r->alpha()); }, [r](float a) { r->set_alpha(a); }, endValue, duration);
  } else {
    return detail::Make<float>(
        target, [r] { return engine::Color(r->color()).a; },
        [r](float a) {
          engine::Color c = r->color();
          c.a = a;
          r->set_color(c);
        },
        endValue, duration);
  }
}

// A named float property of a material to endValue.
template <HasFloatProperties T>
TweenerPtr<float> DOFloat(T* target, float endValue, std::string property, float duration) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<float>(
      target, [r, property] { return static_cast<float>(r->GetFloat(property)); },
      [r, property](float v) { r->SetFloat(property, v); }, endValue, duration);
}

// A named colour property of a material to endValue.
template <HasColorProperties T>
TweenerPtr<engine::Color> DOColor(T* target, engine::Color endValue, std::string property, float duration) {
  T* r = target;  // the tween dies with an engine object target
  return detail::Make<engine::Color>(
      target, [r, property] { return engine::Color(r->GetColor(property)); },
      [r, property](engine::Color c) { r->SetColor(property, c); }, endValue, duration);
}

}  // namespace tween
