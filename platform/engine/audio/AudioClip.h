#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Fields;

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A sound clip asset: its length and whether its sample data is loaded (no samples are kept).
class AudioClip : public Object {
 public:
  static Ref<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                               bool stream = false);

  float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
  int32_t samples() const { return samples_; }
  int32_t channels() const { return channels_; }
  int32_t frequency() const { return frequency_; }

  bool preloadAudioData() const { return preloadAudioData_; }
  void set_preloadAudioData(bool v) { preloadAudioData_ = v; }
  AudioDataLoadState loadState() const { return loadState_; }
  // Loads at once (the data is only a flag here); true when the data is loaded afterwards.
  bool LoadAudioData();
  bool UnloadAudioData();
  // How often the data was loaded and unloaded, for tests.
  int32_t loadCount() const { return loadCount_; }
  int32_t unloadCount() const { return unloadCount_; }

  static void DescribeFields(Fields<AudioClip>& f);

 private:
  int32_t samples_ = 0;
  int32_t channels_ = 1;
  int32_t frequency_ = 44100;
  bool preloadAudioData_ = true;
  AudioDataLoadState loadState_ = AudioDataLoadState::Unloaded;
  int32_t loadCount_ = 0;
  int32_t unloadCount_ = 0;
};

}  // namespace engine
