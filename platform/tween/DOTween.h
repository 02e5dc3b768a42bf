#pragma once
#include <functional>
#include <string_view>
#include <type_traits>

#include "tween/Sequence.h"
#include "tween/TweenManager.h"
#include "tween/Tweener.h"

namespace tween {

// The tween kit's entry points.
class DOTween {
 public:
  // A tween from the getter's value (read when it starts) to endValue: float, int, Vector2, Vector3,
  // Vector4 or Color, as the getter returns.
  template <class G, class S, class V = std::decay_t<std::invoke_result_t<G>>>
  static TweenerPtr<V> To(G getter, S setter, std::type_identity_t<V> endValue, float duration) {
    return Tweener<V>::Create(std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter)),
                              endValue, duration);
  }
  static SequencePtr Sequence() { return tween::Sequence::Create(); }
  // Calls fn after delay seconds (of unscaled time unless ignoreTimeScale is false).
  static TweenPtr DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

  // By target (the object a shortcut tweens, or what SetTarget set) or by id. They return the count
  // of tweens affected.
  static int Kill(const void* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int Pause(const void* target);
  static int Play(const void* target);
  static int Complete(const void* target);
  static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
  static int KillAll(bool complete = false);
  static int TotalPlayingTweens() { return TweenManager::TotalPlayingTweens(); }
  static int TotalActiveTweens() { return TweenManager::TotalActiveTweens(); }
};

}  // namespace tween
