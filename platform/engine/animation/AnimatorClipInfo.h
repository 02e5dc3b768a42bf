#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

// A clip a layer plays and its weight in the blend.
struct AnimatorClipInfo {
  Ref<AnimationClip> clip_;
  float weight_ = 0.0f;
  AnimationClip* clip() const { return clip_.get(); }
  float weight() const { return weight_; }
};

}  // namespace engine
