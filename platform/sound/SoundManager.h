#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "sound/SoundEvent.h"
#include "sound/SoundParameter.h"

namespace sound {

class SoundDataGroup;

// A request the game made of the sound kit, with the time it asked.
struct SoundCall {
  double time = 0;          // scaled game time
  double unscaledTime = 0;
  int64_t frame = 0;
  std::string operation;    // Play, Play2D, PlayAtPosition, PlayMusic, Stop, Stop2D, StopAll, StopEverything, SetSoundDataGroupActive
  std::string eventName;
  int32_t ownerId = 0;      // instance id of the owner transform, 0 when none
  engine::Vector3 position;
  std::vector<SoundParameter> parameters;
  bool flagA = false;       // PlayMusic: stop other music; Stop*: allow fade-out; data groups: active
  bool flagB = false;       // PlayMusic: allow fade-out of the music it stops
  bool result = false;      // whether the request started or stopped something
};

// A sound that plays (or played) in the kit. Time runs on the unscaled clock.
struct SoundVoice {
  int64_t id = 0;
  engine::Ref<SoundEvent> event;
  std::string eventName;
  int32_t ownerId = 0;
  bool music = false;
  bool positioned = false;
  engine::Vector3 position;
  float volumeRatio = 1.0f;
  float pitchRatio = 1.0f;
  float distanceScale = 1.0f;
  float delay = 0.0f;
  float fadeInLength = 0.0f;
  float fadeOutLength = 0.0f;
  float startPosition = 0.0f;
  float length = 0.0f;        // the event's length in seconds (infinity when it loops)
  double startedAt = 0;       // unscaled time of the play
  double elapsed = 0;         // seconds since the play, delay included
  float playPosition = 0.0f;  // seconds into the sound
  bool stopping = false;
  double stopRequestedAt = 0;
  float stopFromEnvelope = 1.0f;
  double stopRemaining = 0;
  double endedAt = -1;        // unscaled time the voice ended, -1 while it plays

  SoundEventState state() const;
  // The fade envelope now, 0..1.
  float envelope() const;
  // What the listener hears: the volume ratio times the first container's volume times the envelope.
  float volume() const;
};

// The kit's sound manager: one per run, on the audio root object. It plays sound events (without an
// owner, on an owner transform, or at a position), plays music, stops and reports states, advances
// its voices with the frame and records every request.
class SoundManager : public engine::MonoBehaviour {
 public:
  // The manager that woke first and is still alive, or null.
  static engine::Ref<SoundManager> Instance();

  // A manager on a root object keeps it across scene loads unless told otherwise.
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  void set_dontDestroyOnLoad(bool v) { dontDestroyOnLoad_ = v; }

  void Awake() override;
  void OnDestroy() override;
  static void DescribeFields(engine::Fields<SoundManager>& f);

  void Play(const engine::Ref<SoundEvent>& soundEvent, const engine::Ref<engine::Transform>& owner,
            std::span<const SoundParameter> parameters = {});
  void Play2D(const engine::Ref<SoundEvent>& soundEvent, std::span<const SoundParameter> parameters = {});
  void PlayAtPosition(const engine::Ref<SoundEvent>& soundEvent, const engine::Ref<engine::Transform>& owner,
                      const engine::Vector3& position, std::span<const SoundParameter> parameters = {});
  // Plays a music track without an owner. stopAllOtherMusic stops the music that plays (fading when
  // allowFadeOut); false for a missing event.
  bool PlayMusic(const engine::Ref<SoundEvent>& soundEvent, bool stopAllOtherMusic = true, bool allowFadeOut = true,
                 std::span<const SoundParameter> parameters = {});

  void Stop(const engine::Ref<SoundEvent>& soundEvent, const engine::Ref<engine::Transform>& owner,
            bool allowFadeOut = true);
  void Stop2D(const engine::Ref<SoundEvent>& soundEvent, bool allowFadeOut = true);
  // Stops every voice of the event, whatever its owner.
  void StopAll(const engine::Ref<SoundEvent>& soundEvent, bool allowFadeOut = true);
  void StopEverything(bool allowFadeOut = true);

  SoundEventState GetSoundEventState(const engine::Ref<SoundEvent>& soundEvent,
                                     const engine::Ref<engine::Transform>& owner) const;

  // Activates (or deactivates) a group of sound data; recorded whether or not a manager exists.
  static void SetSoundDataGroupActive(const engine::Ref<SoundDataGroup>& group, bool active);

  // Voices that play now, oldest first.
  const std::vector<SoundVoice>& Voices() const { return voices_; }
  // The first playing voice of an event (music first when several), or null.
  const SoundVoice* FindVoice(const std::string& eventName) const;

  // Every request made of the kit in this run, and every voice that ended, in order.
  static const std::vector<SoundCall>& Recorded();
  static const std::vector<SoundVoice>& Ended();
  static void ClearRecorded();
  // Makes every later play of the named event fail in the kit (std::runtime_error, nothing
  // recorded), or play again when fail is false; a kit error as a test can call for one.
  static void SetFailingEvent(const std::string& eventName, bool fail = true);
  // Clears the records and the failing events (tests running one after another in one process).
  static void ResetForTests();

  // Advances every voice by dt seconds; the player loop calls it each frame with the unscaled step.
  void Advance(double dt);

 private:
  bool StartVoice(const engine::Ref<SoundEvent>& soundEvent, int32_t ownerId, bool music, bool positioned,
                  const engine::Vector3& position, std::span<const SoundParameter> parameters);
  int StopWhere(const std::function<bool(const SoundVoice&)>& match, bool allowFadeOut);
  void RemoveEnded();
  void Record(SoundCall call) const;
  int32_t OwnId() const;
  static void ThrowIfFailing(const engine::Ref<SoundEvent>& soundEvent);

  bool dontDestroyOnLoad_ = true;
  std::vector<SoundVoice> voices_;
  int64_t nextVoiceId_ = 1;
};

}  // namespace sound
