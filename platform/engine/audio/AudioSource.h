#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class Fields;

// A request made of an audio source, with the time it was made.
struct AudioSourceCall {
  double time = 0;
  double unscaledTime = 0;
  int64_t frame = 0;
  std::string operation;  // Play, PlayDelayed, PlayOneShot, Stop, Pause, UnPause, PlayClipAtPoint
  int32_t sourceId = 0;
  std::string sourceName;
  std::string clipName;
  std::string groupPath;  // the output group's path, empty when none
  float volume = 0;
  Vector3 position;
  bool played = false;    // whether the request started something
};

// Plays clips on a game object. Playback runs on the unscaled clock times the pitch; a clip that does
// not loop stops at its end. Nothing is mixed: the source keeps its state and records every request.
class AudioSource : public Behaviour {
 public:
  Ref<AudioClip> clip() const { return clip_; }
  void set_clip(const Ref<AudioClip>& c) { clip_ = c; }
  bool loop() const { return loop_; }
  void set_loop(bool v) { loop_ = v; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool v) { playOnAwake_ = v; }
  float volume() const { return volume_; }
  void set_volume(float v);
  float pitch() const { return pitch_; }
  void set_pitch(float v) { pitch_ = v; }
  bool mute() const { return mute_; }
  void set_mute(bool v) { mute_ = v; }
  float spatialBlend() const { return spatialBlend_; }
  void set_spatialBlend(float v);
  Ref<AudioMixerGroup> outputAudioMixerGroup() const { return outputAudioMixerGroup_; }
  void set_outputAudioMixerGroup(const Ref<AudioMixerGroup>& g) { outputAudioMixerGroup_ = g; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void set_ignoreListenerPause(bool v) { ignoreListenerPause_ = v; }

  // True while the clip (or a one-shot) plays, its delay included; false while paused.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const { return time_; }
  void set_time(float t);

  void Play();
  void PlayDelayed(float delay);
  void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  // Plays a clip at a point on a new object ("One shot audio") that is destroyed when the clip ends.
  static void PlayClipAtPoint(const Ref<AudioClip>& clip, const Vector3& position, float volume = 1.0f);

  // Every request made of any source in this run, in order.
  static const std::vector<AudioSourceCall>& Recorded();
  static void ClearRecorded();

  // Advances playback by dt unscaled seconds; the player loop calls it for every enabled source.
  void Advance(double dt);

  static void DescribeFields(Fields<AudioSource>& f);

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  AudioSourceCall MakeCall(std::string operation, const Ref<AudioClip>& c) const;
  bool CanPlay(const char* what);

  Ref<AudioClip> clip_;
  Ref<AudioMixerGroup> outputAudioMixerGroup_;
  bool loop_ = false;
  bool playOnAwake_ = true;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  float spatialBlend_ = 0.0f;
  bool ignoreListenerPause_ = false;

  bool playing_ = false;
  bool paused_ = false;
  double delayRemaining_ = 0;
  float time_ = 0.0f;
  struct OneShot {
    Ref<AudioClip> clip;
    double remaining = 0;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
