#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A root-motion curve: keys at normalized times with a value each, sampled linearly.
struct RootMotionKey {
  float time = 0.0f;
  Vector3 value;
};

// What the animator needs of a clip: its length, whether it loops, its events and its root motion
// (position in the character's space, rotation as Euler degrees).
class AnimationClip : public Object {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) { set_name(std::move(name)); }

  float length() const { return length_; }
  void set_length(float seconds) { length_ = seconds; }
  bool isLooping() const { return isLooping_; }
  void set_isLooping(bool v) { isLooping_ = v; }
  float frameRate() const { return frameRate_; }
  void set_frameRate(float v) { frameRate_ = v; }

  const std::vector<AnimationEvent>& events() const { return events_; }
  // Keeps the events sorted by time.
  void AddEvent(const AnimationEvent& e);
  void set_events(std::vector<AnimationEvent> events);

  const std::vector<RootMotionKey>& positionCurve() const { return position_; }
  const std::vector<RootMotionKey>& rotationCurve() const { return rotation_; }
  void SetRootMotion(std::vector<RootMotionKey> position, std::vector<RootMotionKey> rotation);
  bool hasRootMotion() const { return !position_.empty() || !rotation_.empty(); }
  // Root pose at a normalized time within one pass (clamped to 0..1).
  Vector3 SamplePosition(float normalizedTime) const;
  Quaternion SampleRotation(float normalizedTime) const;

 private:
  std::vector<AnimationEvent> events_;
  std::vector<RootMotionKey> position_;
  std::vector<RootMotionKey> rotation_;
  float length_ = 1.0f;
  float frameRate_ = 60.0f;
  bool isLooping_ = false;
};

}  // namespace engine
