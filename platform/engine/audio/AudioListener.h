#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class Fields;

enum class AudioVelocityUpdateMode { Auto = 0, Fixed = 1, Dynamic = 2 };

// Where the scene is heard from. The global volume and pause apply to every source.
class AudioListener : public Behaviour {
 public:
  AudioVelocityUpdateMode velocityUpdateMode() const { return velocityUpdateMode_; }
  void set_velocityUpdateMode(AudioVelocityUpdateMode m) { velocityUpdateMode_ = m; }

  static float volume() { return volume_; }
  static void set_volume(float v);
  // While paused, sources that do not ignore the listener's pause stand still.
  static bool pause() { return pause_; }
  static void set_pause(bool v) { pause_ = v; }
  static void DescribeFields(Fields<AudioListener>& f);

 private:
  AudioVelocityUpdateMode velocityUpdateMode_ = AudioVelocityUpdateMode::Auto;
  static inline float volume_ = 1.0f;
  static inline bool pause_ = false;
};

}  // namespace engine
