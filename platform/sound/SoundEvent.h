#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "sound/SoundContainer.h"
#include "sound/SoundParameter.h"

namespace engine {
class Transform;
}

namespace sound {

// Default fade lengths of an event, used when a play gives none.
struct SoundEventModifier {
  bool fadeInLengthUse = false;
  float fadeInLength = 0.0f;
  bool fadeOutLengthUse = false;
  float fadeOutLength = 0.0f;
  static void DescribeFields(engine::Fields<SoundEventModifier>& f);
};

enum class SoundEventState : int32_t { NotPlaying = 0, Delayed = 1, Playing = 2 };

// A sound asset: containers played together, with default fades. Plays go through the sound manager;
// without one they log a warning and play nothing.
class SoundEvent : public engine::ScriptableObject {
 public:
  std::vector<SoundContainer> soundContainers;
  SoundEventModifier modifier;

  // The asset name, cached on first use.
  const std::string& GetName() const;
  // The longest container length in seconds (infinity when a container loops).
  float GetMaxLength() const;
  // The fade lengths a play uses when it gives none: the modifier's when enabled, else 0.
  float DefaultFadeInLength() const { return modifier.fadeInLengthUse ? modifier.fadeInLength : 0.0f; }
  float DefaultFadeOutLength() const { return modifier.fadeOutLengthUse ? modifier.fadeOutLength : 0.0f; }
  bool Loops() const;

  // Forwards to the sound manager instance.
  void Play(engine::Transform* owner, std::span<const SoundParameter> parameters = {});
  void Play2D(std::span<const SoundParameter> parameters = {});
  void PlayAtPosition(engine::Transform* owner, const engine::Vector3& position,
                      std::span<const SoundParameter> parameters = {});
  void Stop(engine::Transform* owner, bool allowFadeOut = true);
  void Stop2D(bool allowFadeOut = true);
  void StopAll(bool allowFadeOut = true);
  // Plays the event as music (SoundManager::PlayMusic); false without a manager.
  bool PlayMusic(bool stopAllOtherMusic = true, bool allowFadeOut = true, std::span<const SoundParameter> parameters = {});
  SoundEventState GetSoundEventState(engine::Transform* owner) const;

  void set_name(std::string name) override;
  static void DescribeFields(engine::Fields<SoundEvent>& f);

 private:
  mutable std::string cachedName_;
  mutable bool nameCached_ = false;
};

}  // namespace sound
