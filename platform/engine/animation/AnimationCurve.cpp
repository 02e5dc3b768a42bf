/*
 * Builds, edits and evaluates keyframe curves. The editing methods keep the keys in time order,
 * and Evaluate also copes with keys that were read in unsorted, so EvaluateSorted can rely on the
 * order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Requires keys sorted by time. The early returns leave time strictly inside the key range, so
// both neighbours exist.
float EvaluateSorted(const std::vector<Keyframe>& keys, float time) {
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // NaN reads the first value too
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  const float dt = k1.time - k0.time;
  if (!(dt > 0.0f)) return k1.value;
  // An infinite tangent on either side of the segment makes it a step: the value stays at k0 and
  // jumps on reaching k1.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights at the fraction s. Tangents are slopes per unit of time, hence the factor dt.
  // From (0, 0) to (2, 4) with zero tangents, time 1 gives s = 0.5 and h01 = 0.5, so the result is
  // 2.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero in the slope; a single key with the start value stands for
  // the whole curve.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
  if (std::is_sorted(keys_.begin(), keys_.end(), ByTime)) return EvaluateSorted(keys_, time);
  // DescribeFields exposes keys_ directly, so loaded keys can be out of order. The sort works on a
  // copy because this method is const, and it is repeated on each call until the keys are
  // reordered.
  std::vector<Keyframe> sorted = keys_;
  std::stable_sort(sorted.begin(), sorted.end(), ByTime);
  return EvaluateSorted(sorted, time);
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortKeys();
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
  // upper_bound puts the new key behind those at the same time. Indices from the returned one
  // upward shift by one.
  const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime) - keys_.begin();
  keys_.insert(keys_.begin() + index, key);
  return static_cast<int32_t>(index);
}

void AnimationCurve::RemoveKey(int32_t index) {
  if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve: no key " + std::to_string(index));
  keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int32_t index) const {
  if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve: no key " + std::to_string(index));
  return keys_[static_cast<size_t>(index)];
}

void AnimationCurve::SortKeys() { std::stable_sort(keys_.begin(), keys_.end(), ByTime); }

}  // namespace engine
