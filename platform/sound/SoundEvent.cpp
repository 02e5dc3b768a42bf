/*
 * Gives sound assets their playable face: a call on an event looks up the current manager and
 * hands the event over by reference, so no playback state is kept here. The manager reads back the
 * name, default fades and longest length when it builds a voice. Without a manager, plays and
 * stops log a warning and do nothing, while a state query quietly answers NotPlaying. The field
 * tables of the sound assets are defined here too.
 */
#include "sound/SoundEvent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundDataGroup.h"
#include "sound/SoundManager.h"

namespace sound {

namespace {
// The result tests false without a manager, so callers bind it inside a condition and skip the
// request.
engine::Ref<SoundManager> ManagerFor(const SoundEvent& ev) {
  auto m = SoundManager::Instance();
  if (!m) engine::Debug::LogWarning("No SoundManager in the scene: \"" + ev.GetName() + "\" is ignored.");
  return m;
}
}  // namespace

void SoundContainerSettings::DescribeFields(engine::Fields<SoundContainerSettings>& f) {
  f("distanceEnabled", &SoundContainerSettings::distanceEnabled)("loop", &SoundContainerSettings::loop)(
      "volumeRatio", &SoundContainerSettings::volumeRatio)("pitchRatio", &SoundContainerSettings::pitchRatio);
}

void SoundContainer::DescribeFields(engine::Fields<SoundContainer>& f) {
  f("name", &SoundContainer::name)("clipName", &SoundContainer::clipName)("length", &SoundContainer::length)(
      "settings", &SoundContainer::settings);
}

void SoundEventModifier::DescribeFields(engine::Fields<SoundEventModifier>& f) {
  f("fadeInLengthUse", &SoundEventModifier::fadeInLengthUse)("fadeInLength", &SoundEventModifier::fadeInLength)(
      "fadeOutLengthUse", &SoundEventModifier::fadeOutLengthUse)("fadeOutLength", &SoundEventModifier::fadeOutLength);
}

void SoundEvent::DescribeFields(engine::Fields<SoundEvent>& f) {
  f("soundContainers", &SoundEvent::soundContainers)("modifier", &SoundEvent::modifier);
}

void SoundDataGroup::DescribeFields(engine::Fields<SoundDataGroup>& f) {
  f("soundEvents", &SoundDataGroup::soundEvents);
}

const std::string& SoundEvent::GetName() const {
  // A separate flag marks the cache as filled, so an empty name is cached like any other.
  if (!nameCached_) {
    cachedName_ = name();
    nameCached_ = true;
  }
  return cachedName_;
}

void SoundEvent::set_name(std::string n) {
  engine::ScriptableObject::set_name(std::move(n));
  // Without this, GetName would keep returning the old name. Voices already started keep the name
  // they copied.
  nameCached_ = false;
}

bool SoundEvent::Loops() const {
  return std::any_of(soundContainers.begin(), soundContainers.end(),
                     [](const SoundContainer& c) { return c.settings.loop; });
}

float SoundEvent::GetMaxLength() const {
  // The manager tests this value with isfinite, so a looping event does not end by reaching its
  // length.
  if (Loops()) return std::numeric_limits<float>::infinity();
  float longest = 0.0f;
  for (const SoundContainer& c : soundContainers) {
    // Lengths are given at pitch 1, so 3 seconds at pitch 1.5 last 2. A pitch of zero or below
    // counts as 1, which keeps the division valid.
    const float pitch = c.settings.pitchRatio > 0 ? c.settings.pitchRatio : 1.0f;
    longest = std::max(longest, c.length / pitch);
  }
  return longest;
}

// A null owner is passed on as it is: the manager's Play refuses it with a warning, whereas its
// PlayAtPosition falls back to the manager's own id.
void SoundEvent::Play(engine::Transform* owner, std::span<const SoundParameter> parameters) {
  if (auto m = ManagerFor(*this)) m->Play(engine::Ref<SoundEvent>(this), engine::Ref<engine::Transform>(owner), parameters);
}

void SoundEvent::Play2D(std::span<const SoundParameter> parameters) {
  if (auto m = ManagerFor(*this)) m->Play2D(engine::Ref<SoundEvent>(this), parameters);
}

void SoundEvent::PlayAtPosition(engine::Transform* owner, const engine::Vector3& position,
                                std::span<const SoundParameter> parameters) {
  if (auto m = ManagerFor(*this))
    m->PlayAtPosition(engine::Ref<SoundEvent>(this), engine::Ref<engine::Transform>(owner), position, parameters);
}

void SoundEvent::Stop(engine::Transform* owner, bool allowFadeOut) {
  if (auto m = ManagerFor(*this)) m->Stop(engine::Ref<SoundEvent>(this), engine::Ref<engine::Transform>(owner), allowFadeOut);
}

void SoundEvent::Stop2D(bool allowFadeOut) {
  if (auto m = ManagerFor(*this)) m->Stop2D(engine::Ref<SoundEvent>(this), allowFadeOut);
}

void SoundEvent::StopAll(bool allowFadeOut) {
  if (auto m = ManagerFor(*this)) m->StopAll(engine::Ref<SoundEvent>(this), allowFadeOut);
}

bool SoundEvent::PlayMusic(bool stopAllOtherMusic, bool allowFadeOut, std::span<const SoundParameter> parameters) {
  auto m = ManagerFor(*this);
  return m && m->PlayMusic(engine::Ref<SoundEvent>(this), stopAllOtherMusic, allowFadeOut, parameters);
}

SoundEventState SoundEvent::GetSoundEventState(engine::Transform* owner) const {
  // Asks Instance directly rather than ManagerFor, so polling the state without a manager does not
  // fill the log.
  auto m = SoundManager::Instance();
  if (!m) return SoundEventState::NotPlaying;
  return m->GetSoundEventState(engine::Ref<SoundEvent>(const_cast<SoundEvent*>(this)),
                               engine::Ref<engine::Transform>(owner));
}

}  // namespace sound
