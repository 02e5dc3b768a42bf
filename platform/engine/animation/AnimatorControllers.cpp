/*
 * Resolves which clip each animator state plays, and answers name and tag queries on a state by
 * hash. A clip list is built by walking the states of the definition and passing each motion
 * through the virtual ResolveClip, so overrides show up in it. An override controller borrows its
 * definition from its base and keeps only a list of replacements keyed by clip name.
 */
#include <set>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == fullPathHash_ || h == shortNameHash_;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash_; }

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::animationClips() const {
  std::vector<Ref<AnimationClip>> out;
  // Keyed on the resolved clip, so two states whose different originals share one replacement give
  // a single entry.
  std::set<const AnimationClip*> seen;
  if (const AnimatorController* def = definition())
    for (const auto& layer : def->layers)
      for (const auto& state : layer.states)
        if (auto clip = ResolveClip(state.motion); clip && seen.insert(clip.get()).second) out.push_back(clip);
  return out;
}

std::vector<Ref<AnimationClip>> AnimatorOverrideController::BaseClips() const {
  return base_ ? base_->animationClips() : std::vector<Ref<AnimationClip>>{};
}

Ref<AnimationClip> AnimatorOverrideController::Get(std::string_view name) const {
  for (const auto& [n, clip] : overrides_)
    if (n == name) return clip;
  return {};
}

Ref<AnimationClip> AnimatorOverrideController::Get(const Ref<AnimationClip>& original) const {
  return original ? Get(original->name()) : Ref<AnimationClip>();
}

void AnimatorOverrideController::Set(std::string_view name, const Ref<AnimationClip>& clip) {
  // Set keeps at most one entry per name, so the first match is the only one and the loop can
  // return right after erase invalidates the iterator.
  for (auto it = overrides_.begin(); it != overrides_.end(); ++it)
    if (it->first == name) {
      if (clip)
        it->second = clip;
      else
        overrides_.erase(it);
      return;
    }
  if (clip) overrides_.emplace_back(std::string(name), clip);
}

void AnimatorOverrideController::Set(const Ref<AnimationClip>& original, const Ref<AnimationClip>& clip) {
  if (original) Set(original->name(), clip);
}

// Counts the base's clips, replaced or not, which matches the number of pairs GetOverrides writes.
int AnimatorOverrideController::overridesCount() const { return static_cast<int>(BaseClips().size()); }

void AnimatorOverrideController::GetOverrides(
    std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>>& out) const {
  out.clear();
  for (const auto& clip : BaseClips()) out.emplace_back(clip, Get(clip->name()));
}

void AnimatorOverrideController::ApplyOverrides(
    const std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>>& overrides) {
  for (const auto& [original, clip] : overrides) Set(original, clip);
}

const AnimatorController* AnimatorOverrideController::definition() const {
  return base_ ? base_->definition() : nullptr;
}

Ref<AnimationClip> AnimatorOverrideController::ResolveClip(const Ref<AnimationClip>& original) const {
  if (!original) return original;
  // A replacement is final: with A replaced by B and B by C, a state holding A plays B. Only names
  // without an entry here go on to the base.
  if (auto clip = Get(original->name())) return clip;
  return base_ ? base_->ResolveClip(original) : original;
}

}  // namespace engine
