#pragma once
#include <cstdint>

namespace tween {

// Numbered as the tween kit numbers them.
enum class Ease : int32_t {
  Unset = 0, Linear = 1,
  InSine = 2, OutSine = 3, InOutSine = 4,
  InQuad = 5, OutQuad = 6, InOutQuad = 7,
  InCubic = 8, OutCubic = 9, InOutCubic = 10,
  InQuart = 11, OutQuart = 12, InOutQuart = 13,
  InQuint = 14, OutQuint = 15, InOutQuint = 16,
  InExpo = 17, OutExpo = 18, InOutExpo = 19,
  InCirc = 20, OutCirc = 21, InOutCirc = 22,
  InElastic = 23, OutElastic = 24, InOutElastic = 25,
  InBack = 26, OutBack = 27, InOutBack = 28,
  InBounce = 29, OutBounce = 30, InOutBounce = 31,
};

enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// The standard easing formulas: the eased fraction (0 at the start, 1 at the end) of time in
// [0, duration]. overshootOrAmplitude is the back ease's overshoot and the elastic ease's amplitude;
// period is the elastic ease's period (0: the default of 0.3 of the duration).
class EaseManager {
 public:
  static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = 0.0f);
};

}  // namespace tween
