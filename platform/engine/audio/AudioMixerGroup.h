#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

// A group of a mixer; sources route their output to one.
class AudioMixerGroup : public Object {
 public:
  const Ref<AudioMixer>& audioMixer() const { return mixer_; }
  // "Master/Music/Voices": the names from the mixer's master group down to this one.
  const std::string& path() const { return path_; }

 private:
  friend class AudioMixer;
  Ref<AudioMixer> mixer_;
  std::string path_;
};

}  // namespace engine
