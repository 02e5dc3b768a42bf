/*
 * Creates clip descriptions from validated sizes and tracks a load state without holding any
 * sample data. Loading and unloading only flip that state and count the real changes.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace engine {

Ref<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                                 bool /*stream*/) {
  // A length of zero is accepted and gives a clip of 0 seconds, while channels and frequency must
  // be at least 1. All checks run before the object is created.
  if (lengthSamples < 0) throw std::invalid_argument("AudioClip::Create: lengthSamples must not be negative");
  if (channels <= 0) throw std::invalid_argument("AudioClip::Create: channels must be positive");
  if (frequency <= 0) throw std::invalid_argument("AudioClip::Create: frequency must be positive");
  auto clip = Object::New<AudioClip>();
  clip->set_name(std::move(name));
  clip->samples_ = lengthSamples;
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  return clip;
}

void AudioClip::DescribeFields(Fields<AudioClip>& f) {
  f("samples", &AudioClip::samples_)("channels", &AudioClip::channels_)("frequency", &AudioClip::frequency_)(
      "preloadAudioData", &AudioClip::preloadAudioData_);
}

bool AudioClip::LoadAudioData() {
  // Counts only a change of state, so two loads in a row add one. Unloading counts the same way.
  if (loadState_ != AudioDataLoadState::Loaded) ++loadCount_;
  loadState_ = AudioDataLoadState::Loaded;
  return true;
}

bool AudioClip::UnloadAudioData() {
  if (loadState_ == AudioDataLoadState::Loaded) ++unloadCount_;
  loadState_ = AudioDataLoadState::Unloaded;
  return true;
}

}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::AudioClip, AudioClip)
