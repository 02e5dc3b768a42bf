#pragma once
#include <string_view>
#include <vector>

#include "tween/Tween.h"

namespace tween {

// The active tweens, advanced by the frame loop: normal ones after Update and its coroutines, late
// ones after LateUpdate, fixed ones in each fixed step.
class TweenManager {
 public:
  static void Add(const TweenPtr& t);
  static void Update(UpdateType type, float scaledDelta, float unscaledDelta);
  static std::vector<TweenPtr> Active();
  static int TotalActiveTweens();
  static int TotalPlayingTweens();
};

}  // namespace tween
