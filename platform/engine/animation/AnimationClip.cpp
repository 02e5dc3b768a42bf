/*
 * Keeps a clip's events and root-motion curves in time order, which the binary searches in
 * AddEvent and Sample depend on. Both curves go through the same sampler.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
Vector3 Sample(const std::vector<RootMotionKey>& keys, float t) {
  if (keys.empty()) return Vector3::zero();
  t = Mathf::Clamp01(t);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The returns above leave t strictly between the first and last key, so hi is neither begin nor
  // end and hi - 1 exists. With keys at 0 and 0.5, t = 0.25 gives u = 0.5.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const RootMotionKey& k) { return v < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float u = span > 0 ? (t - lo->time) / span : 1.0f;
  return Vector3::LerpUnclamped(lo->value, hi->value, u);
}
}  // namespace

void AnimationClip::AddEvent(const AnimationEvent& e) {
  // An event at an already used time goes after the existing ones, so equal times keep the order
  // they were added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.normalizedTime,
                             [](float t, const AnimationEvent& x) { return t < x.normalizedTime; });
  events_.insert(at, e);
}

void AnimationClip::set_events(std::vector<AnimationEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
  events_ = std::move(events);
}

void AnimationClip::SetRootMotion(std::vector<RootMotionKey> position, std::vector<RootMotionKey> rotation) {
  auto byTime = [](const RootMotionKey& a, const RootMotionKey& b) { return a.time < b.time; };
  std::stable_sort(position.begin(), position.end(), byTime);
  std::stable_sort(rotation.begin(), rotation.end(), byTime);
  position_ = std::move(position);
  rotation_ = std::move(rotation);
}

Vector3 AnimationClip::SamplePosition(float t) const { return Sample(position_, t); }

// The angles are interpolated before the conversion, so keys from 0 to 360 degrees make a full
// turn.
Quaternion AnimationClip::SampleRotation(float t) const { return Quaternion::Euler(Sample(rotation_, t)); }

}  // namespace engine
