#include "sound/SoundParameter.h"

#include <limits>

namespace sound {

std::string_view ToString(SoundParameterKind kind) {
  switch (kind) {
    case SoundParameterKind::VolumeRatio: return "VolumeRatio";
    case SoundParameterKind::Delay: return "Delay";
    case SoundParameterKind::FadeInLength: return "FadeInLength";
    case SoundParameterKind::FadeOutLength: return "FadeOutLength";
    case SoundParameterKind::StartPosition: return "StartPosition";
    case SoundParameterKind::PitchRatio: return "PitchRatio";
    case SoundParameterKind::DistanceScale: return "DistanceScale";
  }
  return "Unknown";
}

float SoundParameter::MinOf(SoundParameterKind) { return 0.0f; }

float SoundParameter::MaxOf(SoundParameterKind kind) {
  switch (kind) {
    case SoundParameterKind::VolumeRatio:
    case SoundParameterKind::StartPosition: return 1.0f;
    default: return std::numeric_limits<float>::infinity();
  }
}

SoundParameter::SoundParameter(SoundParameterKind kind, float value, bool continuous)
    : kind_(kind), value_(0.0f), continuous_(continuous) {
  set_value(value);
}

void SoundParameter::set_value(float v) {
  // Comparisons leave a NaN as it is.
  if (v < MinOf(kind_)) v = MinOf(kind_);
  else if (v > MaxOf(kind_)) v = MaxOf(kind_);
  value_ = v;
}

}  // namespace sound
