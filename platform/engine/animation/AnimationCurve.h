#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/serialization/Fields.h"

namespace engine {

// One key of a curve: a value at a time and the slopes that leave it to the left and to the right.
struct Keyframe {
  Keyframe() = default;
  Keyframe(float time, float value) : time(time), value(value) {}
  Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void DescribeFields(Fields<Keyframe>& f) {
    f("time", &Keyframe::time)("value", &Keyframe::value)("inTangent", &Keyframe::inTangent)(
        "outTangent", &Keyframe::outTangent);
  }
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A curve through keys, cubic Hermite between two keys (the first key's out tangent, the second's
// in tangent; an infinite tangent holds the first key's value up to the second key), clamped to the
// first and last values outside the keys. An empty curve evaluates to 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(); }
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(); }

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends (zero tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Kept in time order; a key at the time of another replaces nothing (both are kept, the new one last).
  const std::vector<Keyframe>& keys() const { return keys_; }
  void set_keys(std::vector<Keyframe> keys);
  int32_t length() const { return static_cast<int32_t>(keys_.size()); }
  // Returns the index of the new key.
  int32_t AddKey(const Keyframe& key);
  int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Throws std::out_of_range for an index outside the keys.
  void RemoveKey(int32_t index);
  const Keyframe& operator[](int32_t index) const;

  // Content may list the keys in any order: a curve read out of order evaluates as if sorted.
  static void DescribeFields(Fields<AnimationCurve>& f) { f("keys", &AnimationCurve::keys_); }
  friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.keys_ == b.keys_; }

 private:
  void SortKeys();
  std::vector<Keyframe> keys_;
};

}  // namespace engine
