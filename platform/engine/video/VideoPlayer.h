#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/video/VideoClip.h"

namespace engine {

template <class T>
class Fields;

class RenderTexture;
class AudioSource;

enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };

// A request made of a video player, with the time it was made.
struct VideoPlayerCall {
  double time = 0;
  double unscaledTime = 0;
  int64_t frame = 0;
  std::string operation;  // Prepare, Play, Pause, Stop, Prepared, Started, LoopPointReached
  std::string clipName;
  float playbackSpeed = 1.0f;
  bool isLooping = false;
};

// Plays a clip into its target texture. Preparing takes a set number of engine frames; then the clip's
// frames advance with the unscaled clock times the playback speed. At the end the loop-point event
// fires; a looping player starts over, any other stops.
class VideoPlayer : public Behaviour {
 public:
  Ref<VideoClip> clip() const { return clip_; }
  // A new clip stops playback and drops the preparation.
  void set_clip(const Ref<VideoClip>& c);
  const Ref<RenderTexture>& targetTexture() const { return targetTexture_; }
  void set_targetTexture(const Ref<RenderTexture>& t) { targetTexture_ = t; }
  VideoRenderMode renderMode() const { return renderMode_; }
  void set_renderMode(VideoRenderMode m) { renderMode_ = m; }
  bool isLooping() const { return isLooping_; }
  void set_isLooping(bool v) { isLooping_ = v; }
  bool playOnAwake() const { return playOnAwake_; }
  void set_playOnAwake(bool v) { playOnAwake_ = v; }
  bool waitForFirstFrame() const { return waitForFirstFrame_; }
  void set_waitForFirstFrame(bool v) { waitForFirstFrame_ = v; }
  float playbackSpeed() const { return playbackSpeed_; }
  void set_playbackSpeed(float v) { playbackSpeed_ = v < 0 ? 0.0f : v; }
  VideoAudioOutputMode audioOutputMode() const { return audioOutputMode_; }
  void set_audioOutputMode(VideoAudioOutputMode m) { audioOutputMode_ = m; }
  void SetTargetAudioSource(uint16_t trackIndex, const Ref<AudioSource>& source);
  Ref<AudioSource> GetTargetAudioSource(uint16_t trackIndex) const;

  void Prepare();
  bool isPrepared() const { return state_ == State::Prepared || state_ == State::Playing || state_ == State::Paused; }
  void Play();
  bool isPlaying() const { return state_ == State::Playing; }
  void Pause();
  bool isPaused() const { return state_ == State::Paused; }
  void Stop();

  // Seconds into the clip, and the clip frame shown (-1 before the first).
  double time() const { return time_; }
  int64_t frame() const { return frame_; }
  uint64_t frameCount() const { return clip_ ? clip_->frameCount() : 0; }

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> started;
  Event<VideoPlayer*> loopPointReached;

  // Engine frames that preparing a clip takes (2 unless set).
  static constexpr int DefaultPrepareFrames = 2;
  static int prepareFrames() { return prepareFrames_; }
  static void SetPrepareFrames(int frames) { prepareFrames_ = frames < 0 ? 0 : frames; }

  const std::vector<VideoPlayerCall>& Recorded() const { return calls_; }

  // Advances the player by one engine frame of dt unscaled seconds.
  void Advance(double dt);

  // The target texture is not among the serialized fields while the texture type is only declared here.
  static void DescribeFields(Fields<VideoPlayer>& f);

 protected:
  void OnEngineEnable() override;
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  enum class State { Idle, Preparing, Prepared, Playing, Paused };
  void Record(std::string operation);
  void StartPlayback();

  Ref<VideoClip> clip_;
  Ref<RenderTexture> targetTexture_;
  VideoRenderMode renderMode_ = VideoRenderMode::RenderTexture;
  VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
  std::vector<Ref<AudioSource>> audioTargets_;
  bool isLooping_ = false;
  bool playOnAwake_ = true;
  bool waitForFirstFrame_ = true;
  float playbackSpeed_ = 1.0f;

  State state_ = State::Idle;
  bool playWhenPrepared_ = false;
  int prepareLeft_ = 0;
  double time_ = 0;
  int64_t frame_ = -1;
  std::vector<VideoPlayerCall> calls_;
  static inline int prepareFrames_ = DefaultPrepareFrames;
};

}  // namespace engine
