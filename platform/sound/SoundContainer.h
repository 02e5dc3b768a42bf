#pragma once
#include <string>

namespace engine {
template <class T>
class Fields;
}

namespace sound {

// Per-container settings of a sound event.
struct SoundContainerSettings {
  // The container attenuates with distance; a play without an owner needs a distance scale to be heard.
  bool distanceEnabled = false;
  bool loop = false;
  float volumeRatio = 1.0f;
  float pitchRatio = 1.0f;
  static void DescribeFields(engine::Fields<SoundContainerSettings>& f);
};

// One layer of a sound event: the clip it plays (by name) and its settings.
struct SoundContainer {
  std::string name;
  std::string clipName;
  float length = 0.0f;  // seconds, at pitch 1
  SoundContainerSettings settings;
  static void DescribeFields(engine::Fields<SoundContainer>& f);
};

}  // namespace sound
