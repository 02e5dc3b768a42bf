#pragma once
#include <cstdint>
#include <string_view>

namespace sound {

// What a play parameter changes.
enum class SoundParameterKind : int32_t {
  VolumeRatio = 0,    // 0..1
  Delay = 1,          // seconds, 0..infinity
  FadeInLength = 2,   // seconds, 0..infinity
  FadeOutLength = 3,  // seconds, 0..infinity
  StartPosition = 4,  // fraction of the length, 0..1
  PitchRatio = 5,     // 0..infinity
  DistanceScale = 6,  // 0..infinity (infinity: heard at any distance)
};

std::string_view ToString(SoundParameterKind kind);

// One parameter of a play. The value is clamped to the kind's range when constructed; a NaN stays.
// `continuous` asks the kit to keep applying the value while the sound plays instead of only at start.
class SoundParameter {
 public:
  SoundParameter(SoundParameterKind kind, float value, bool continuous = false);

  SoundParameterKind kind() const { return kind_; }
  float value() const { return value_; }
  void set_value(float v);
  bool continuous() const { return continuous_; }

  // The kind's range.
  static float MinOf(SoundParameterKind kind);
  static float MaxOf(SoundParameterKind kind);

  friend bool operator==(const SoundParameter&, const SoundParameter&) = default;

 private:
  SoundParameterKind kind_;
  float value_;
  bool continuous_;
};

}  // namespace sound
