#pragma once
#include <string_view>

namespace engine {

// A layer's current or next state as the animator read it at its last update.
class AnimatorStateInfo {
 public:
  int fullPathHash() const { return fullPathHash_; }
  int shortNameHash() const { return shortNameHash_; }
  int nameHash() const { return fullPathHash_; }
  int tagHash() const { return tagHash_; }
  // Fraction of the state's length played; keeps growing past 1 (the integer part counts loops).
  float normalizedTime() const { return normalizedTime_; }
  // Seconds of one pass at the state's speed.
  float length() const { return length_; }
  float speed() const { return speed_; }
  float speedMultiplier() const { return speedMultiplier_; }
  bool loop() const { return loop_; }
  // True when name is the state's name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
  // Field by field, for observers that watch the info change.
  bool operator==(const AnimatorStateInfo&) const = default;

  // Filled by the animator.
  int fullPathHash_ = 0;
  int shortNameHash_ = 0;
  int tagHash_ = 0;
  float normalizedTime_ = 0.0f;
  float length_ = 0.0f;
  float speed_ = 0.0f;
  float speedMultiplier_ = 1.0f;
  bool loop_ = false;
};

}  // namespace engine
