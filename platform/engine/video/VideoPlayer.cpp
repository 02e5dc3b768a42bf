/*
 * Simulates video playback as a state machine driven by the engine's frame loop, without decoding
 * pictures. Enabled players sit in one shared list, and a single PostLateUpdate hook calls Advance
 * on each with the unscaled frame time. Play on an idle player prepares first; Advance counts the
 * preparation down, starts playback, moves the time and frame, and handles the end of the clip.
 * Requests and state events are also recorded with the clocks at that moment.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/rendering/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace {

// Clock sums of many frame steps land a hair short of a whole clip length.
constexpr double kTimeTolerance = 1e-9;

// The pointers are not owned, so a player must leave the list before it dies; OnEngineDisable and
// OnEngineDestroy both remove it.
struct PlayerState {
  std::vector<VideoPlayer*> enabled;
  bool hooked = false;
};

PlayerState& Players() {
  static PlayerState s;
  return s;
}

// The hook is added on the first enable and stays for the life of the process.
void EnsureVideoHook() {
  auto& s = Players();
  if (s.hooked) return;
  s.hooked = true;
  Player::AddHook(Player::Phase::PostLateUpdate, [] {
    const double dt = Time::unscaledDeltaTime();
    // Handlers run by Advance can enable, disable or destroy players, which changes the live list.
    // The loop walks a copy and looks each pointer up again before using it, so a player removed
    // meanwhile is skipped.
    const auto snapshot = Players().enabled;
    for (VideoPlayer* vp : snapshot)
      if (std::find(Players().enabled.begin(), Players().enabled.end(), vp) != Players().enabled.end())
        Player::Guard([&] { vp->Advance(dt); });
  });
}

}  // namespace

Ref<VideoClip> VideoClip::Create(std::string name, uint32_t width, uint32_t height, uint64_t frameCount,
                                 double frameRate) {
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (!(frameRate > 0)) throw std::invalid_argument("VideoClip::Create: frameRate must be positive");
  auto clip = Object::New<VideoClip>();
  clip->set_name(std::move(name));
  clip->width_ = width;
  clip->height_ = height;
  clip->frameCount_ = frameCount;
  clip->frameRate_ = frameRate;
  return clip;
}

// Callers record before checking the state, so requests that have no effect, such as Play without
// a clip, are in the list too.
void VideoPlayer::Record(std::string operation) {
  calls_.push_back(VideoPlayerCall{Time::timeAsDouble(), Time::unscaledTimeAsDouble(), Time::frameCount(),
                                   std::move(operation), clip_ ? clip_->name() : std::string(), playbackSpeed_,
                                   isLooping_});
}

void VideoPlayer::set_clip(const Ref<VideoClip>& c) {
  // Setting the same clip again leaves playback running.
  if (c == clip_) return;
  clip_ = c;
  state_ = State::Idle;
  playWhenPrepared_ = false;
  time_ = 0;
  frame_ = -1;
}

void VideoPlayer::SetTargetAudioSource(uint16_t trackIndex, const Ref<AudioSource>& source) {
  // Skipped tracks get empty references: index 2 on an empty list makes three entries.
  if (audioTargets_.size() <= trackIndex) audioTargets_.resize(trackIndex + 1u);
  audioTargets_[trackIndex] = source;
}

Ref<AudioSource> VideoPlayer::GetTargetAudioSource(uint16_t trackIndex) const {
  return trackIndex < audioTargets_.size() ? audioTargets_[trackIndex] : Ref<AudioSource>();
}

void VideoPlayer::Prepare() {
  Record("Prepare");
  if (!clip_) {
    Debug::LogWarning("VideoPlayer: there is no clip to prepare.", this);
    return;
  }
  // Preparing again while under way or done changes nothing and does not restart the countdown.
  if (state_ != State::Idle) return;
  state_ = State::Preparing;
  prepareLeft_ = prepareFrames_;
  // With no frames to wait, preparation completes inside this call, so prepareCompleted fires
  // before Prepare returns.
  if (prepareLeft_ == 0) Advance(0);
}

void VideoPlayer::Play() {
  Record("Play");
  if (!clip_) {
    Debug::LogWarning("VideoPlayer: there is no clip to play.", this);
    return;
  }
  switch (state_) {
    case State::Playing: return;
    case State::Paused: state_ = State::Playing; return;
    case State::Idle:
      // Set before Prepare, which may complete at once and must already see that playback was
      // asked for.
      playWhenPrepared_ = true;
      Prepare();
      return;
    case State::Preparing: playWhenPrepared_ = true; return;
    case State::Prepared: StartPlayback(); return;
  }
}

void VideoPlayer::StartPlayback() {
  // A clip that played to its end has its time left at the full length, so playing it again
  // rewinds. Resuming from a pause does not come through here and fires no started event.
  if (time_ + kTimeTolerance >= clip_->length()) time_ = 0;
  state_ = State::Playing;
  frame_ = static_cast<int64_t>(std::floor(time_ * clip_->frameRate()));
  Record("Started");
  started.Invoke(this);
}

void VideoPlayer::Pause() {
  Record("Pause");
  if (state_ == State::Playing) state_ = State::Paused;
}

void VideoPlayer::Stop() {
  Record("Stop");
  state_ = State::Idle;
  playWhenPrepared_ = false;
  time_ = 0;
  frame_ = -1;
}

void VideoPlayer::Advance(double dt) {
  if (state_ == State::Preparing) {
    // With the default of 2, the first call leaves 1 and returns; the second reaches 0 and
    // completes.
    if (--prepareLeft_ > 0) return;
    state_ = State::Prepared;
    Record("Prepared");
    prepareCompleted.Invoke(this);
    // The state is tested again because a prepareCompleted handler may have called Play, Stop or
    // set_clip.
    if (state_ == State::Prepared && playWhenPrepared_) {
      playWhenPrepared_ = false;
      StartPlayback();
    }
    return;
  }
  if (state_ != State::Playing || !clip_) return;
  const double length = clip_->length();
  time_ += dt * playbackSpeed_;
  if (time_ + kTimeTolerance < length) {
    // At 30 frames a second, a time of 0.0999999999999 gives 2.999999999997, which the tolerance
    // lifts to frame 3. The cap keeps the result at or below the last frame index.
    frame_ = std::min<int64_t>(static_cast<int64_t>(std::floor(time_ * clip_->frameRate() + kTimeTolerance)),
                               static_cast<int64_t>(clip_->frameCount()) - 1);
    return;
  }
  frame_ = static_cast<int64_t>(clip_->frameCount()) - 1;
  Record("LoopPointReached");
  loopPointReached.Invoke(this);
  if (state_ != State::Playing) return;  // a handler stopped or paused it
  if (isLooping_) {
    // Keeps the overshoot: a 3 second clip at 3.02 goes on from about 0.02. A step spanning
    // several lengths still fires the event once. The length test avoids fmod by zero, which would
    // give NaN.
    time_ = length > 0 ? std::fmod(time_ + kTimeTolerance, length) : 0.0;
    frame_ = static_cast<int64_t>(std::floor(time_ * clip_->frameRate()));
  } else {
    // Back to Prepared rather than Idle, so the next Play starts without preparing again.
    state_ = State::Prepared;
    time_ = length;
  }
}

void VideoPlayer::DescribeFields(Fields<VideoPlayer>& f) {
  f("clip", &VideoPlayer::clip_)("renderMode", &VideoPlayer::renderMode_)("audioOutputMode", &VideoPlayer::audioOutputMode_)(
      "targetAudioSources", &VideoPlayer::audioTargets_)("isLooping", &VideoPlayer::isLooping_)(
      "playOnAwake", &VideoPlayer::playOnAwake_)("waitForFirstFrame", &VideoPlayer::waitForFirstFrame_)(
      "playbackSpeed", &VideoPlayer::playbackSpeed_)("targetTexture", &VideoPlayer::targetTexture_);
}

void VideoClip::DescribeFields(Fields<VideoClip>& f) {
  f("width", &VideoClip::width_)("height", &VideoClip::height_)("frameCount", &VideoClip::frameCount_)(
      "frameRate", &VideoClip::frameRate_);
}

void VideoPlayer::OnEngineEnable() {
  auto& s = Players();
  // A player listed twice would advance twice per frame.
  if (std::find(s.enabled.begin(), s.enabled.end(), this) == s.enabled.end()) s.enabled.push_back(this);
  EnsureVideoHook();
  if (playOnAwake_ && clip_) Play();
}

// Drops the preparation and position as Stop does, but records nothing; enabling again starts from
// Idle.
void VideoPlayer::OnEngineDisable() {
  std::erase(Players().enabled, this);
  state_ = State::Idle;
  playWhenPrepared_ = false;
  time_ = 0;
  frame_ = -1;
}

void VideoPlayer::OnEngineDestroy() { std::erase(Players().enabled, this); }


}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::VideoPlayer, VideoPlayer)
ENGINE_REGISTER_TYPE_NAMED(engine::VideoClip, VideoClip)
