/*
 * Moves a value of type V from where it stands at startup to an end value, reading through the
 * getter and writing through the setter. Startup fixes the start and the change; Apply then turns
 * loop time into an eased fraction and writes start + change * fraction. The fluent setters return
 * the tween's own shared pointer so calls can be chained.
 */
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Mathf.h"
#include "tween/Tween.h"

namespace tween {

// A tween of one value through a getter and a setter: float, int, vectors and colours.
template <class V>
class Tweener : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(V)>;

  static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, V endValue, float duration) {
    if (!getter || !setter) throw std::invalid_argument("getter and setter are needed");
    // The shared_ptr exists before Register is called, because shared_from_this finds no owner
    // inside a constructor.
    auto t = std::shared_ptr<Tweener>(new Tweener(std::move(getter), std::move(setter), endValue, duration));
    t->Register();
    return t;
  }

  // Rounds each value to whole numbers.
  std::shared_ptr<Tweener> SetSnapping(bool snapping) {
    snapping_ = snapping;
    return std::static_pointer_cast<Tweener>(shared_from_this());
  }
  // Ties the tween to an engine object: killed once it is destroyed; kill-by-target finds it.
  std::shared_ptr<Tweener> Watch(const engine::Object* obj) {
    WatchTarget(obj);
    return std::static_pointer_cast<Tweener>(shared_from_this());
  }
  const V& startValue() const { return start_; }
  const V& endValue() const { return end_; }

 protected:
  Tweener(Getter g, Setter s, V end, float duration) : getter_(std::move(g)), setter_(std::move(s)), end_(end) {
    SetDuration(std::max(0.0f, duration));
  }
  void Startup() override {
    // The start is read here and not in Create, so changes made to the value in between are taken
    // into account.
    start_ = getter_();
    // A relative end is itself the change: from 10 with end 5 the tween reaches 15, while an
    // absolute one has change -5 and reaches 5.
    change_ = isRelative() ? end_ : Sub(end_, start_);
  }
  void Apply(float lp, int loopIndex, bool backwards) override {
    // A backwards pass mirrors the time: with duration 2, lp 0.5 is eased as 1.5.
    const float e = EasedAt(backwards ? duration() - lp : lp);
    float base = 0;
    // Each incremental loop goes on where the last one ended: loop index 2 with e 0.5 gives 2.5
    // changes, so start 0 and change 10 write 25.
    if (loopType() == LoopType::Incremental) base = static_cast<float>(loopIndex);
    setter_(Value(base + e));
  }

 private:
  static V Sub(const V& a, const V& b) { return a - b; }
  V Value(float f) const {
    if constexpr (std::is_same_v<V, int>) {
      return engine::Mathf::RoundToInt(static_cast<float>(start_) + static_cast<float>(change_) * f);
    } else {
      V v = start_ + change_ * f;
      if (snapping_) {
        // The test for four components must come first, as such a type would also pass the shorter
        // tests and keep an unrounded w. A type with none of these members is left as it is.
        if constexpr (std::is_same_v<V, float>) v = engine::Mathf::Round(v);
        else if constexpr (requires { v.x; v.y; v.z; v.w; }) {
          v.x = engine::Mathf::Round(v.x), v.y = engine::Mathf::Round(v.y), v.z = engine::Mathf::Round(v.z),
          v.w = engine::Mathf::Round(v.w);
        } else if constexpr (requires { v.x; v.y; v.z; }) {
          v.x = engine::Mathf::Round(v.x), v.y = engine::Mathf::Round(v.y), v.z = engine::Mathf::Round(v.z);
        } else if constexpr (requires { v.x; v.y; }) {
          v.x = engine::Mathf::Round(v.x), v.y = engine::Mathf::Round(v.y);
        }
      }
      return v;
    }
  }
  Getter getter_;
  Setter setter_;
  V end_;
  V start_{};
  V change_{};
  bool snapping_ = false;
};

template <class V>
using TweenerPtr = std::shared_ptr<Tweener<V>>;

}  // namespace tween
