#pragma once
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController;

// What an animator plays: a controller, or an override controller that swaps some of its clips.
class RuntimeAnimatorController : public Object {
 public:
  // The controller whose layers, states and parameters this one plays (null when there is none).
  virtual const AnimatorController* definition() const = 0;
  // The clip a state whose own clip is `original` plays through this controller.
  virtual Ref<AnimationClip> ResolveClip(const Ref<AnimationClip>& original) const = 0;
  // Every clip played, after overrides, in state order without repeats.
  std::vector<Ref<AnimationClip>> animationClips() const;
};

}  // namespace engine
