/*
 * Simulates playback without producing sound: each source tracks its clip position, delay, pause
 * and one-shots, and requests are appended to one list shared by all sources. Enabling a source
 * puts it in a shared list of raw pointers, and a player-loop hook, installed once, calls Advance
 * on the listed sources after each late update. Play and its relatives only set state; Advance
 * moves time and ends playback. Disabling or destroying a source takes it off the list, which
 * keeps the hook from reaching a dead object.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/serialization/Fields.h"

namespace engine {

namespace {

// Sums of single-precision frame steps land a hair short of a clip's end.
constexpr double kEndTolerance = 1e-5;

struct SourceState {
  std::vector<AudioSource*> enabled;
  std::vector<AudioSourceCall> calls;
  bool hooked = false;
};

// A function-local static is built on first use, so the state is ready whichever source asks
// first.
SourceState& Sources() {
  static SourceState s;
  return s;
}

void EnsureAudioHook() {
  auto& s = Sources();
  if (s.hooked) return;
  s.hooked = true;
  Player::AddHook(Player::Phase::PostLateUpdate, [] {
    const double dt = Time::unscaledDeltaTime();
    // Advancing one source may enable, disable or destroy others, so the loop walks a copy and
    // looks each pointer up in the live list before using it.
    const auto snapshot = Sources().enabled;
    for (AudioSource* src : snapshot)
      if (std::find(Sources().enabled.begin(), Sources().enabled.end(), src) != Sources().enabled.end())
        Player::Guard([&] { src->Advance(dt); });
  });
}

}  // namespace

void AudioSource::set_volume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::set_spatialBlend(float v) { spatialBlend_ = Mathf::Clamp01(v); }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::set_time(float t) {
  // Without a clip the length counts as 0, so the position can only be 0.
  const float len = clip_ ? clip_->length() : 0.0f;
  time_ = std::clamp(t, 0.0f, len);
}

// Takes a snapshot of the source as it is before the request changes it; played stays false until
// the caller sets it.
AudioSourceCall AudioSource::MakeCall(std::string operation, const Ref<AudioClip>& c) const {
  AudioSourceCall call;
  call.time = Time::timeAsDouble();
  call.unscaledTime = Time::unscaledTimeAsDouble();
  call.frame = Time::frameCount();
  call.operation = std::move(operation);
  call.sourceId = GetInstanceID();
  if (auto* go = gameObjectPtr()) call.sourceName = go->name();
  if (c) call.clipName = c->name();
  if (outputAudioMixerGroup_) call.groupPath = outputAudioMixerGroup_->path();
  call.volume = volume_;
  if (auto* t = transformPtr()) call.position = t->position();
  return call;
}

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source", this);
  return false;
}

void AudioSource::Play() {
  AudioSourceCall call = MakeCall("Play", clip_);
  // CanPlay comes first, so a disabled source warns even without a clip, while an enabled source
  // without a clip is only recorded as not played. A source that already plays starts over from 0,
  // and clearing paused_ also lets paused one-shots go on.
  if (CanPlay("play") && clip_) {
    playing_ = true;
    paused_ = false;
    delayRemaining_ = 0;
    time_ = 0.0f;
    call.played = true;
  }
  Sources().calls.push_back(std::move(call));
}

void AudioSource::PlayDelayed(float delay) {
  AudioSourceCall call = MakeCall("PlayDelayed", clip_);
  if (CanPlay("play") && clip_) {
    playing_ = true;
    paused_ = false;
    // A negative delay counts as none. playing_ is already true during the wait, so isPlaying
    // reports the source as playing.
    delayRemaining_ = std::max(0.0f, delay);
    time_ = 0.0f;
    call.played = true;
  }
  Sources().calls.push_back(std::move(call));
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& c, float volumeScale) {
  AudioSourceCall call = MakeCall("PlayOneShot", c);
  call.volume = volume_ * volumeScale;
  if (!c) {
    Debug::LogWarning("PlayOneShot was called with a null AudioClip.", this);
  } else if (CanPlay("play")) {
    // The running time is fixed here from the current pitch, so later pitch changes do not affect
    // this one-shot: a 3 second clip at pitch 1.5 lasts 2 seconds. Pitch 0 counts as 1 to avoid
    // dividing by zero.
    const float p = std::abs(pitch_) > 0 ? std::abs(pitch_) : 1.0f;
    oneShots_.push_back(OneShot{c, c->length() / p});
    call.played = true;
  }
  Sources().calls.push_back(std::move(call));
}

void AudioSource::Stop() {
  AudioSourceCall call = MakeCall("Stop", clip_);
  // Read before the state is reset below; a paused source counts too, since isPlaying is false for
  // it.
  call.played = isPlaying() || paused_;
  playing_ = false;
  paused_ = false;
  delayRemaining_ = 0;
  time_ = 0.0f;
  oneShots_.clear();
  Sources().calls.push_back(std::move(call));
}

void AudioSource::Pause() {
  AudioSourceCall call = MakeCall("Pause", clip_);
  call.played = isPlaying();
  // An idle source must not become paused, or a later UnPause would be recorded as having resumed
  // something.
  if (isPlaying()) paused_ = true;
  Sources().calls.push_back(std::move(call));
}

void AudioSource::UnPause() {
  AudioSourceCall call = MakeCall("UnPause", clip_);
  call.played = paused_;
  paused_ = false;
  Sources().calls.push_back(std::move(call));
}

void AudioSource::Advance(double dt) {
  if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) return;
  const double step = dt * std::abs(pitch_);
  // One-shots count down in plain dt because the pitch is already part of their remaining time.
  for (auto& s : oneShots_) s.remaining -= dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= kEndTolerance || !s.clip; });
  if (!playing_) return;
  double left = step;
  if (delayRemaining_ > 0) {
    // The delay runs at normal speed and only the rest of the step is scaled by pitch. With dt
    // 0.5, a delay of 0.2 and pitch 2, the clip moves (0.5 - 0.2) * 2 = 0.6 seconds.
    const double used = std::min(delayRemaining_, dt);
    delayRemaining_ -= used;
    left = (dt - used) * std::abs(pitch_);
  }
  if (!clip_) {
    playing_ = false;
    return;
  }
  const float len = clip_->length();
  time_ += static_cast<float>(left);
  if (time_ + kEndTolerance >= len) {
    if (loop_ && len > 0) {
      // The overshoot carries into the next round: 2.3 in a 2 second clip becomes 0.3. A clip of
      // length 0 takes the other branch, since fmod by zero gives no number.
      time_ = std::fmod(time_, len);
    } else {
      playing_ = false;
      time_ = 0.0f;
    }
  }
}

void AudioSource::PlayClipAtPoint(const Ref<AudioClip>& c, const Vector3& position, float volume) {
  AudioSourceCall call;
  call.time = Time::timeAsDouble();
  call.unscaledTime = Time::unscaledTimeAsDouble();
  call.frame = Time::frameCount();
  call.operation = "PlayClipAtPoint";
  call.volume = volume;
  call.position = position;
  if (!c) {
    Debug::LogWarning("PlayClipAtPoint was called with a null AudioClip.");
    Sources().calls.push_back(std::move(call));
    return;
  }
  call.clipName = c->name();
  auto go = GameObject::Create("One shot audio");
  go->transform()->set_position(position);
  auto src = go->AddComponent<AudioSource>();
  src->set_clip(c);
  src->set_spatialBlend(1.0f);
  src->set_volume(volume);
  call.sourceId = src->GetInstanceID();
  call.sourceName = go->name();
  call.played = true;
  // Recorded before Play, which adds an entry of its own, so the PlayClipAtPoint entry comes
  // first.
  Sources().calls.push_back(std::move(call));
  src->Play();
  // Playback follows the unscaled clock, so the length is multiplied by the time scale: a 2 second
  // clip at scale 0.5 gets a delay of 1. The floor of 0.01 keeps a stopped clock from making the
  // delay zero.
  Object::Destroy(go.get(), c->length() * std::max(Time::timeScale(), 0.01f));
}

void AudioSource::DescribeFields(Fields<AudioSource>& f) {
  f("clip", &AudioSource::clip_)("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup_)(
      "loop", &AudioSource::loop_)("playOnAwake", &AudioSource::playOnAwake_)("volume", &AudioSource::volume_)(
      "pitch", &AudioSource::pitch_)("mute", &AudioSource::mute_)("spatialBlend", &AudioSource::spatialBlend_)(
      "ignoreListenerPause", &AudioSource::ignoreListenerPause_);
}

void AudioListener::DescribeFields(Fields<AudioListener>& f) {
  f("velocityUpdateMode", &AudioListener::velocityUpdateMode_);
}

void AudioSource::OnEngineEnable() {
  auto& s = Sources();
  // A second entry would make the hook advance this source twice a frame.
  if (std::find(s.enabled.begin(), s.enabled.end(), this) == s.enabled.end()) s.enabled.push_back(this);
  EnsureAudioHook();
  // Runs on each enable, not just the first, so a source switched off and on again starts its clip
  // from the beginning.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnEngineDisable() {
  std::erase(Sources().enabled, this);
  playing_ = false;
  paused_ = false;
  oneShots_.clear();
}

void AudioSource::OnEngineDestroy() { std::erase(Sources().enabled, this); }

const std::vector<AudioSourceCall>& AudioSource::Recorded() { return Sources().calls; }
void AudioSource::ClearRecorded() { Sources().calls.clear(); }

void AudioListener::set_volume(float v) { volume_ = Mathf::Clamp01(v); }


}  // namespace engine

ENGINE_REGISTER_TYPE_NAMED(engine::AudioSource, AudioSource)
ENGINE_REGISTER_TYPE_NAMED(engine::AudioListener, AudioListener)
