/*
 * Plays sound events as voices that advance once a frame, and logs the requests made. A play turns
 * an event and its parameters into a SoundVoice in voices_; a stop either ends matching voices at
 * once or starts their fade-out, and Advance moves the rest along until they end. Setting endedAt
 * only marks a voice; RemoveEnded then moves it to the shared ended list. The log, ended voices,
 * failing names and current instance live in one process-wide state that outlasts a manager. Awake
 * must run before Instance can return the manager and before the frame hook is installed.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundDataGroup.h"

namespace sound {

namespace {

// Sums of single-precision frame steps land a hair short of a sound's end.
constexpr double kEndTolerance = 1e-5;

// Held outside the manager so that static calls work without one and the records survive its
// destruction. Playing voices are not here; they belong to the manager.
struct KitState {
  SoundManager* instance = nullptr;
  engine::Ref<SoundManager> instanceRef;
  std::vector<SoundCall> calls;
  std::vector<SoundVoice> ended;
  std::set<std::string> failing;
  bool hooked = false;
};

KitState& Kit() {
  static KitState s;
  return s;
}

// Installs the frame callback once per process. The callback looks the instance up each frame
// instead of capturing a pointer, so it does nothing while no manager lives and serves a later one
// without a second hook, which would advance voices twice.
void EnsureHook() {
  auto& k = Kit();
  if (k.hooked) return;
  k.hooked = true;
  engine::Player::AddHook(engine::Player::Phase::PostLateUpdate, [] {
    if (auto m = SoundManager::Instance()) m->Advance(engine::Time::unscaledDeltaTime());
  });
}

SoundCall MakeCall(std::string operation, const engine::Ref<SoundEvent>& ev) {
  SoundCall c;
  c.time = engine::Time::timeAsDouble();
  c.unscaledTime = engine::Time::unscaledTimeAsDouble();
  c.frame = engine::Time::frameCount();
  c.operation = std::move(operation);
  // A null event leaves the name empty, so a refused request can still be recorded.
  if (ev) c.eventName = ev->GetName();
  return c;
}

int32_t IdOf(const engine::Ref<engine::Transform>& t) { return t ? t->GetInstanceID() : 0; }

}  // namespace

// --- SoundVoice ----------------------------------------------------------------

SoundEventState SoundVoice::state() const {
  // Ended comes first, because elapsed alone would still report an ended voice as Delayed or
  // Playing. A voice whose elapsed time equals its delay already counts as Playing.
  if (endedAt >= 0) return SoundEventState::NotPlaying;
  return elapsed < delay ? SoundEventState::Delayed : SoundEventState::Playing;
}

float SoundVoice::envelope() const {
  if (endedAt >= 0 || elapsed < delay) return 0.0f;
  float e = 1.0f;
  const double playing = elapsed - delay;
  if (fadeInLength > 0 && playing < fadeInLength) e = static_cast<float>(playing / fadeInLength);
  if (stopping) {
    const float f = fadeOutLength > 0 ? static_cast<float>(stopRemaining / fadeOutLength) : 0.0f;
    // The fade-out scales the level the voice had when the stop came, so stopping during a fade-in
    // does not jump to full volume. With a 2 second fade-in stopped after 1 second, the level is
    // 0.5; halfway through the fade-out it is 0.5 * 0.5 = 0.25. Taking the minimum keeps the
    // fade-in from raising it again.
    e = std::min(e, stopFromEnvelope * std::clamp(f, 0.0f, 1.0f));
  }
  return std::clamp(e, 0.0f, 1.0f);
}

float SoundVoice::volume() const {
  float containerVolume = 1.0f;
  if (event && !event->soundContainers.empty()) containerVolume = event->soundContainers.front().settings.volumeRatio;
  return volumeRatio * containerVolume * envelope();
}

// --- SoundManager ----------------------------------------------------------------

engine::Ref<SoundManager> SoundManager::Instance() {
  auto& k = Kit();
  // Once the reference tests null, the raw pointer is stale and is dropped before it can be
  // compared with a new manager.
  if (!k.instanceRef) k.instance = nullptr;
  return k.instanceRef;
}

void SoundManager::Awake() {
  auto& k = Kit();
  // Waking the same manager again passes this check. A different one returns here, before it can
  // replace the instance or be kept across scene loads.
  if (Instance() && k.instance != this) {
    engine::Debug::LogWarning("A second SoundManager woke; the first one stays the instance.", this);
    return;
  }
  k.instance = this;
  k.instanceRef = engine::Ref<SoundManager>(this);
  EnsureHook();
  if (dontDestroyOnLoad_ && transformPtr() && !transformPtr()->parentPtr()) engine::Object::DontDestroyOnLoad(this);
}

void SoundManager::DescribeFields(engine::Fields<SoundManager>& f) {
  f("dontDestroyOnLoad", &SoundManager::dontDestroyOnLoad_);
}

void SoundManager::OnDestroy() {
  auto& k = Kit();
  // A second manager that never became the instance must not clear the first one when it is
  // destroyed.
  if (k.instance == this) {
    k.instance = nullptr;
    k.instanceRef.reset();
  }
}

int32_t SoundManager::OwnId() const {
  auto* t = transformPtr();
  return t ? t->GetInstanceID() : 0;
}

// The voice is copied to the ended list before the erase destroys it. Erasing in place keeps the
// remaining voices oldest first, and continuing from the returned iterator avoids using an invalid
// one.
void SoundManager::RemoveEnded() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->endedAt >= 0) {
      Kit().ended.push_back(*it);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundManager::Record(SoundCall call) const { Kit().calls.push_back(std::move(call)); }

// Returns false only for a null event. The event's fades are set before the parameters are read,
// so a parameter overrides them, even with 0. Two volume ratios of 0.5 give 0.25, while delays of
// 1 and then 2 give 2.
bool SoundManager::StartVoice(const engine::Ref<SoundEvent>& soundEvent, int32_t ownerId, bool music, bool positioned,
                              const engine::Vector3& position, std::span<const SoundParameter> parameters) {
  if (!soundEvent) {
    engine::Debug::LogWarning("SoundManager: the sound event to play is null.", this);
    return false;
  }
  SoundVoice v;
  v.id = nextVoiceId_++;
  v.event = soundEvent;
  v.eventName = soundEvent->GetName();
  v.ownerId = ownerId;
  v.music = music;
  v.positioned = positioned;
  v.position = position;
  v.fadeInLength = soundEvent->DefaultFadeInLength();
  v.fadeOutLength = soundEvent->DefaultFadeOutLength();
  v.length = soundEvent->GetMaxLength();
  // Ratios multiply; every other kind takes the last value given.
  for (const SoundParameter& p : parameters) {
    switch (p.kind()) {
      case SoundParameterKind::VolumeRatio: v.volumeRatio *= p.value(); break;
      case SoundParameterKind::PitchRatio: v.pitchRatio *= p.value(); break;
      case SoundParameterKind::DistanceScale: v.distanceScale *= p.value(); break;
      case SoundParameterKind::Delay: v.delay = p.value(); break;
      case SoundParameterKind::FadeInLength: v.fadeInLength = p.value(); break;
      case SoundParameterKind::FadeOutLength: v.fadeOutLength = p.value(); break;
      case SoundParameterKind::StartPosition: v.startPosition = p.value(); break;
    }
  }
  // The start position is a fraction of the length: 0.25 of a 4 second event starts at 1 second. A
  // looping event stays at 0, since infinity times a start of 0 would be NaN.
  if (std::isfinite(v.length)) v.playPosition = v.length * v.startPosition;
  v.startedAt = engine::Time::unscaledTimeAsDouble();
  voices_.push_back(std::move(v));
  return true;
}

void SoundManager::SetFailingEvent(const std::string& eventName, bool fail) {
  if (fail) Kit().failing.insert(eventName);
  else Kit().failing.erase(eventName);
}

// Plays that use this call it before MakeCall, so the exception leaves neither a record nor a
// voice. Names are matched, so events sharing a name fail together.
void SoundManager::ThrowIfFailing(const engine::Ref<SoundEvent>& soundEvent) {
  if (soundEvent && Kit().failing.count(soundEvent->GetName()))
    throw std::runtime_error("SoundManager: playing \"" + soundEvent->GetName() + "\" failed.");
}

void SoundManager::Play(const engine::Ref<SoundEvent>& soundEvent, const engine::Ref<engine::Transform>& owner,
                        std::span<const SoundParameter> parameters) {
  ThrowIfFailing(soundEvent);
  SoundCall c = MakeCall("Play", soundEvent);
  c.ownerId = IdOf(owner);
  c.parameters.assign(parameters.begin(), parameters.end());
  // A refused play is still recorded, with owner id 0 and a false result.
  if (!owner) {
    engine::Debug::LogWarning("SoundManager: the owner transform to play \"" + c.eventName + "\" on is null.", this);
  } else {
    // The position is sampled once here; Advance does not follow the owner afterwards.
    c.position = owner->position();
    c.result = StartVoice(soundEvent, c.ownerId, false, false, c.position, parameters);
  }
  Record(std::move(c));
}

void SoundManager::Play2D(const engine::Ref<SoundEvent>& soundEvent, std::span<const SoundParameter> parameters) {
  ThrowIfFailing(soundEvent);
  SoundCall c = MakeCall("Play2D", soundEvent);
  // Filing the voice under the manager's own transform id is what lets Stop2D find it again.
  c.ownerId = OwnId();
  c.parameters.assign(parameters.begin(), parameters.end());
  c.result = StartVoice(soundEvent, c.ownerId, false, false, {}, parameters);
  Record(std::move(c));
}

void SoundManager::PlayAtPosition(const engine::Ref<SoundEvent>& soundEvent,
                                  const engine::Ref<engine::Transform>& owner, const engine::Vector3& position,
                                  std::span<const SoundParameter> parameters) {
  ThrowIfFailing(soundEvent);
  SoundCall c = MakeCall("PlayAtPosition", soundEvent);
  c.ownerId = owner ? IdOf(owner) : OwnId();
  c.position = position;
  c.parameters.assign(parameters.begin(), parameters.end());
  c.result = StartVoice(soundEvent, c.ownerId, false, true, position, parameters);
  Record(std::move(c));
}

bool SoundManager::PlayMusic(const engine::Ref<SoundEvent>& soundEvent, bool stopAllOtherMusic, bool allowFadeOut,
                             std::span<const SoundParameter> parameters) {
  SoundCall c = MakeCall("PlayMusic", soundEvent);
  c.ownerId = OwnId();
  c.flagA = stopAllOtherMusic;
  c.flagB = allowFadeOut;
  c.parameters.assign(parameters.begin(), parameters.end());
  if (soundEvent) {
    // The stop must come before StartVoice, because the new voice is music too and would match its
    // own stop.
    if (stopAllOtherMusic) StopWhere([](const SoundVoice& v) { return v.music; }, allowFadeOut);
    c.result = StartVoice(soundEvent, c.ownerId, true, false, {}, parameters);
  } else {
    engine::Debug::LogWarning("SoundManager: the music event to play is null.", this);
  }
  const bool result = c.result;
  Record(std::move(c));
  return result;
}

// Counts the voices that matched, including those already fading. A voice fades only if it is
// Playing and has a fade-out length; a delayed one is not heard yet and ends at once.
int SoundManager::StopWhere(const std::function<bool(const SoundVoice&)>& match, bool allowFadeOut) {
  int stopped = 0;
  const double now = engine::Time::unscaledTimeAsDouble();
  for (SoundVoice& v : voices_) {
    if (v.endedAt >= 0 || !match(v)) continue;
    ++stopped;
    if (allowFadeOut && v.fadeOutLength > 0 && v.state() == SoundEventState::Playing) {
      // A repeated stop leaves a running fade alone; restarting it would prolong the sound. A
      // repeat without fade-out takes the other branch and cuts it.
      if (!v.stopping) {
        v.stopFromEnvelope = v.envelope();
        v.stopping = true;
        v.stopRequestedAt = now;
        v.stopRemaining = v.fadeOutLength;
      }
    } else {
      v.endedAt = now;
    }
  }
  // Voices stopped at once leave now.
  RemoveEnded();
  return stopped;
}

void SoundManager::Stop(const engine::Ref<SoundEvent>& soundEvent, const engine::Ref<engine::Transform>& owner,
                        bool allowFadeOut) {
  SoundCall c = MakeCall("Stop", soundEvent);
  c.ownerId = IdOf(owner);
  c.flagA = allowFadeOut;
  if (soundEvent) {
    const SoundEvent* ev = soundEvent.get();
    const int32_t id = c.ownerId;
    c.result = StopWhere([ev, id](const SoundVoice& v) { return v.event.get() == ev && v.ownerId == id; },
                         allowFadeOut) > 0;
  }
  Record(std::move(c));
}

void SoundManager::Stop2D(const engine::Ref<SoundEvent>& soundEvent, bool allowFadeOut) {
  SoundCall c = MakeCall("Stop2D", soundEvent);
  c.ownerId = OwnId();
  c.flagA = allowFadeOut;
  if (soundEvent) {
    const SoundEvent* ev = soundEvent.get();
    const int32_t id = c.ownerId;
    // Music and ownerless positioned plays carry the manager's id as well, so those of the same
    // event stop here too.
    c.result = StopWhere([ev, id](const SoundVoice& v) { return v.event.get() == ev && v.ownerId == id; },
                         allowFadeOut) > 0;
  }
  Record(std::move(c));
}

void SoundManager::StopAll(const engine::Ref<SoundEvent>& soundEvent, bool allowFadeOut) {
  SoundCall c = MakeCall("StopAll", soundEvent);
  c.flagA = allowFadeOut;
  if (soundEvent) {
    const SoundEvent* ev = soundEvent.get();
    c.result = StopWhere([ev](const SoundVoice& v) { return v.event.get() == ev; }, allowFadeOut) > 0;
  }
  Record(std::move(c));
}

void SoundManager::StopEverything(bool allowFadeOut) {
  SoundCall c = MakeCall("StopEverything", {});
  c.flagA = allowFadeOut;
  c.result = StopWhere([](const SoundVoice&) { return true; }, allowFadeOut) > 0;
  Record(std::move(c));
}

// Several voices of one event can share an owner, and Playing outranks Delayed. A voice that is
// fading out still reports Playing.
SoundEventState SoundManager::GetSoundEventState(const engine::Ref<SoundEvent>& soundEvent,
                                                 const engine::Ref<engine::Transform>& owner) const {
  if (!soundEvent) return SoundEventState::NotPlaying;
  const int32_t id = IdOf(owner);
  SoundEventState best = SoundEventState::NotPlaying;
  for (const SoundVoice& v : voices_) {
    if (v.event.get() != soundEvent.get() || v.ownerId != id) continue;
    if (v.state() == SoundEventState::Playing) return SoundEventState::Playing;
    if (v.state() == SoundEventState::Delayed) best = SoundEventState::Delayed;
  }
  return best;
}

// The pointer refers into voices_, so it must not be kept past the next play, stop or Advance,
// which can move or remove voices.
const SoundVoice* SoundManager::FindVoice(const std::string& eventName) const {
  const SoundVoice* found = nullptr;
  for (const SoundVoice& v : voices_) {
    if (v.eventName != eventName) continue;
    if (v.music) return &v;
    if (!found) found = &v;
  }
  return found;
}

void SoundManager::SetSoundDataGroupActive(const engine::Ref<SoundDataGroup>& group, bool active) {
  SoundCall c = MakeCall("SetSoundDataGroupActive", {});
  c.flagA = active;
  if (group) {
    c.eventName = group->name();
    group->active_ = active;
    c.result = true;
  } else {
    engine::Debug::LogWarning("SoundManager: the sound data group to activate is null.");
  }
  Kit().calls.push_back(std::move(c));
}

void SoundManager::Advance(double dt) {
  const double now = engine::Time::unscaledTimeAsDouble();
  for (SoundVoice& v : voices_) {
    if (!v.event) {  // the asset went away
      v.endedAt = now;
      continue;
    }
    const double before = v.elapsed;
    v.elapsed += dt;
    // Counts only the part of the step that lies after the delay. With a delay of 1, going from
    // 0.9 to 1.1 gives 0.1 audible seconds, and a pitch ratio of 2 moves the play position by 0.2.
    const double audible = std::max(0.0, v.elapsed - std::max<double>(before, v.delay));
    if (v.elapsed >= v.delay) v.playPosition += static_cast<float>(audible * v.pitchRatio);
    if (v.stopping) {
      v.stopRemaining -= dt;
      if (v.stopRemaining <= kEndTolerance) v.endedAt = now;
    }
    // The length already includes the container pitch, so only the voice's own pitch ratio drives
    // the position. An infinite length skips this test, leaving a stop or the loss of the asset to
    // end the voice.
    if (std::isfinite(v.length) && v.playPosition + kEndTolerance >= v.length) v.endedAt = now;
  }
  // Removal waits until the loop is done, since erasing inside it would invalidate the iteration.
  RemoveEnded();
}

const std::vector<SoundCall>& SoundManager::Recorded() { return Kit().calls; }
const std::vector<SoundVoice>& SoundManager::Ended() { return Kit().ended; }
void SoundManager::ClearRecorded() {
  Kit().calls.clear();
  Kit().ended.clear();
}

// The instance, its playing voices and the frame hook are left as they are.
void SoundManager::ResetForTests() {
  ClearRecorded();
  Kit().failing.clear();
}

}  // namespace sound

ENGINE_REGISTER_TYPE_NAMED(sound::SoundManager, SoundManager)
ENGINE_REGISTER_TYPE_NAMED(sound::SoundEvent, SoundEvent)
ENGINE_REGISTER_TYPE_NAMED(sound::SoundDataGroup, SoundDataGroup)
