#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays another controller with some of its clips replaced, matched by the original clip's name.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(const Ref<RuntimeAnimatorController>& controller) : base_(controller) {}

  Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return base_; }
  void set_runtimeAnimatorController(const Ref<RuntimeAnimatorController>& c) { base_ = c; }

  // The replacement for the clip of that name (null when it is not replaced).
  Ref<AnimationClip> Get(std::string_view originalClipName) const;
  Ref<AnimationClip> Get(const Ref<AnimationClip>& original) const;
  // Replaces a clip of the controller; null restores the original.
  void Set(std::string_view originalClipName, const Ref<AnimationClip>& clip);
  void Set(const Ref<AnimationClip>& original, const Ref<AnimationClip>& clip);
  int overridesCount() const;
  // Every original clip of the controller with its replacement (null when not replaced).
  void GetOverrides(std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>>& out) const;
  void ApplyOverrides(const std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>>& overrides);

  const AnimatorController* definition() const override;
  Ref<AnimationClip> ResolveClip(const Ref<AnimationClip>& original) const override;

  // What an override loaded from content owns: its clips and its base.
  std::vector<std::shared_ptr<AnimationClip>> ownedClips;
  std::shared_ptr<RuntimeAnimatorController> ownedBase;

 private:
  std::vector<Ref<AnimationClip>> BaseClips() const;
  Ref<RuntimeAnimatorController> base_;
  std::vector<std::pair<std::string, Ref<AnimationClip>>> overrides_;
};

}  // namespace engine
