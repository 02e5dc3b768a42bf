/*
 * Plays, stops and fades sound for event scripts. Assets are found by name through the
 * AssetManager, played through SoundHelper, and remembered as the current voice or in the list of
 * played effects so that later calls can stop them. Channel volumes are changed through the mixer
 * settings, either at once or by tweens kept in one list, so that a skip or the script's end can
 * kill them together. OnScriptStart has to run before the volume calls, because the music, 1 and 6
 * channels take their percentages from the levels it saves. Apart from PlayVoice, the script calls
 * return an empty step and so do not make the script wait for a sound or a fade.
 */
#include "presentation/events/SoundVolumeManager.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/StepHandle.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"
#include "tween/DOTween.h"

#include <algorithm>

namespace orvane {

namespace {

using SoundRef = engine::Ref<sound::SoundEvent>;

// Looked up on each use, so the tween callbacks hold no reference to the settings between frames.
MixerSettings& Mixer() { return AssetManager::Instance()->Settings(); }

SoundRef Find(const std::string& name, AssetKind kind) { return AssetManager::Instance()->GetLoaded(name, kind, true); }

// Zero or a negative length means the event's own default: 0 gives DefaultFadeInLength, 0.5 stays
// 0.5.
float FadeInOrDefault(const sound::SoundEvent& ev, float length) {
    return length <= 0 ? ev.DefaultFadeInLength() : length;
}
float FadeOutOrDefault(const sound::SoundEvent& ev, float length) {
    return length <= 0 ? ev.DefaultFadeOutLength() : length;
}

// The parameters of a play, an empty list when none applies.
SoundHelper::Parameters ListOf(SoundHelper::Parameters parameters) {
    if (!parameters) parameters.emplace();
    return parameters;
}

}  // namespace

// The scene-switch handler captures this, so it must be removed before the object goes.
SoundVolumeManager::~SoundVolumeManager() { Unsubscribe(); }

// Only the Playing state counts; a missing event or sound manager answers false.
bool SoundVolumeManager::IsPlaying(const SoundRef& soundEvent) {
    auto manager = sound::SoundManager::Instance();
    if (!soundEvent || !manager) return false;
    return manager->GetSoundEventState(soundEvent, manager->transform()) == sound::SoundEventState::Playing;
}

// Ignores an empty reference, so StopEffect and StopVoiceNamed can pass on a lookup that found
// nothing.
void SoundVolumeManager::Stop(const SoundRef& soundEvent) {
    if (soundEvent) soundEvent->Stop2D(true);
}

void SoundVolumeManager::OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) {
    EventServiceBase::OnScriptStart(script, chained);
    // Once: a start without a matching end must not add the handler a second time. Without a scene
    // director (one that cannot be built) there is no switch to hear of.
    if (!switchHandler_ && SceneDirector::HasInstance()) {
        // The returned id is kept because Unsubscribe needs it to remove this very handler; its
        // presence also marks the service as subscribed.
        switchHandler_ = SceneDirector::Instance()->SwitchStarted.Add(
            [this](const std::string&, const std::string&) { OnSceneSwitchStarted(); }, this);
    }
    // A chained script may start with channels the previous one has moved, and saving those would
    // lose the original levels. With music saved at 80 and faded to 40 by the first script, a
    // chained start keeps 80, and the last end writes 80 back.
    if (chained) return;
    const MixerSettings& mixer = Mixer();
    SavedMusicVolume = mixer.GetChannel2Volume();
    SavedChannel6Volume = mixer.GetChannel6Volume();
    SavedChannel9Volume = mixer.GetChannel9Volume();
    SavedChannel1Volume = mixer.GetChannel1Volume();
}

void SoundVolumeManager::OnScriptEnd(bool anotherQueued) {
    EventServiceBase::OnScriptEnd(anotherQueued);
    // Tweens die before the volumes are restored below; one left running would overwrite the
    // restored level on its next update.
    KillTweens();
    // Done even when another script follows, since OnScriptStart subscribes again before it looks
    // at chained.
    Unsubscribe();
    if (anotherQueued) return;
    StopCurrentVoice();
    // Only forgets the effects; they are not stopped and may sound past the end of the script.
    PlayedEffects.clear();
    const MixerSettings& mixer = Mixer();
    mixer.SetChannel2Volume(SavedMusicVolume);
    mixer.SetChannel6Volume(SavedChannel6Volume);
    mixer.SetChannel9Volume(SavedChannel9Volume);
    mixer.SetChannel1Volume(SavedChannel1Volume);
}

// Only a change to Skip matters: running fades stop where they are and the voice falls silent.
// Music and effects play on.
void SoundVolumeManager::OnPlayModeChanged(PlayMode mode) {
    EventServiceBase::OnPlayModeChanged(mode);
    if (mode != PlayMode::Skip) return;
    KillTweens();
    StopCurrentVoice();
}

void SoundVolumeManager::OnSceneSwitchStarted() { StopCurrentVoice(); }

void SoundVolumeManager::StopCurrentVoice() {
    if (CurrentVoice) Stop(CurrentVoice);
    CurrentVoice = {};
}

void SoundVolumeManager::KillTweens() {
    // Finished tweens stay in the list until this call, so each is tested first. Kill(false) does
    // not complete the tween: its channel keeps the level reached and its OnComplete does not run,
    // so a killed FadeOutMusic never gets to StopAll.
    for (const tween::TweenPtr& t : VolumeTweens)
        if (t && t->IsActive()) t->Kill(false);
    VolumeTweens.clear();
}

void SoundVolumeManager::Unsubscribe() {
    if (!switchHandler_) return;
    // Without a director there is nothing to remove from; the id is dropped all the same, so the
    // next script start can subscribe afresh.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchStarted.Remove(*switchHandler_);
    switchHandler_.reset();
}

std::shared_ptr<IEventStep> SoundVolumeManager::PlayMusic(const std::string& name, float volumePercent, float delay,
                                                          float, float fadeInLength, float, float startPosition) {
    SoundRef music = Find(name, AssetKind::Music);
    if (!music) {
        // Missing music is the one failed lookup reported here; a missing effect or voice is
        // passed over without a log entry.
        engine::Debug::LogError(std::string(MissingMusicLog) + name);
        return EmptyEventStep::Instance();
    }
    // The unnamed arguments are ignored, and the fade-out is taken from the music itself. When no
    // parameters result, the default play is used instead of an empty list.
    auto parameters = SoundHelper::BuildParameters(volumePercent, delay, FadeInOrDefault(*music, fadeInLength),
                                                   music->DefaultFadeOutLength(), startPosition, 1.0f);
    if (parameters)
        SoundHelper::PlayMusic(music, 1, true, true, parameters);
    else
        SoundHelper::PlayMusicDefault(music, 1, true, true);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::PlayEffect(const std::string& name, float volumePercent, float delay,
                                                           float, float fadeInLength, float fadeOutLength,
                                                           float startPosition) {
    SoundRef effect = Find(name, AssetKind::Effect);
    if (!effect) return EmptyEventStep::Instance();
    SoundHelper::PlayWithParameters(
        effect, ListOf(SoundHelper::BuildParameters(volumePercent, delay, FadeInOrDefault(*effect, fadeInLength),
                                                    FadeOutOrDefault(*effect, fadeOutLength), startPosition, 1.0f)));
    // Each effect is listed once however often it is played, because StopEffect erases a single
    // entry and a second one would linger.
    if (std::find(PlayedEffects.begin(), PlayedEffects.end(), effect) == PlayedEffects.end())
        PlayedEffects.push_back(effect);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::PlayVoice(const std::string& name, float volumePercent, float delay,
                                                          float, float fadeInLength, float startPosition,
                                                          bool waitForEnd) {
    SoundRef voice = Find(name, AssetKind::Single);
    if (!voice) return EmptyEventStep::Instance();
    auto parameters = ListOf(SoundHelper::BuildParameters(volumePercent, delay, FadeInOrDefault(*voice, fadeInLength),
                                                          voice->DefaultFadeOutLength(), startPosition, 1.0f));
    // The old voice is stopped before the new one starts. The order matters when both are the same
    // event, as a later stop would silence the new playback.
    if (CurrentVoice && IsPlaying(CurrentVoice)) Stop(CurrentVoice);
    SoundHelper::PlayWithParameters(voice, parameters);
    CurrentVoice = voice;

    const float length = voice->GetMaxLength();
    // startPosition acts as a fraction of the length: 10 seconds started at 0.25 with a delay of 1
    // gives 10 - 2.5 + 1 = 8.5 seconds.
    const double expected = static_cast<double>(length - length * startPosition + delay);
    const double startedAt = engine::Time::unscaledTimeAsDouble();
    auto step = std::make_shared<StepHandle<>>();
    // Without waitForEnd the step is done at once. Otherwise it goes by elapsed unscaled time, not
    // by the sound's state, so slowing or pausing the game's time scale does not lengthen the
    // wait.
    step->DoneCondition = [waitForEnd, expected, startedAt] {
        return !waitForEnd || engine::Time::unscaledTimeAsDouble() - startedAt >= expected;
    };
    // The voice speaks on when skipped; once it has ended it is forgotten, unless another took its place.
    step->SkipCondition = [this, voice] {
        if (!IsPlaying(voice) && CurrentVoice == voice) CurrentVoice = {};
        return true;
    };
    return step;
}

std::shared_ptr<IEventStep> SoundVolumeManager::FadeOutMusic(float duration) {
    // With no duration there is no fade: everything StopAll covers is stopped now and the channel
    // level is untouched.
    if (duration <= 0) {
        if (auto manager = sound::SoundManager::Instance()) SoundHelper::StopAll(manager);
        return EmptyEventStep::Instance();
    }
    // Read before the tween moves it, so the completion can put back the level in force now, which
    // may differ from the one saved at script start.
    const int32_t startVolume = Mixer().GetChannel2Volume();
    auto fade = tween::DOTween::To([] { return Mixer().GetChannel2Volume(); },
                                   [](int32_t v) { Mixer().SetChannel2Volume(v); }, 0, duration);
    // Stopping comes before the volume goes back, or music still playing would be raised again
    // first. From 40 the channel runs down to 0, the music is stopped, and the channel returns to
    // 40 for whatever plays next.
    fade->OnComplete([startVolume] {
        if (auto manager = sound::SoundManager::Instance()) SoundHelper::StopAll(manager);
        Mixer().SetChannel2Volume(startVolume);
    });
    VolumeTweens.push_back(fade);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::FadeOutMusicIfLoaded(const std::string& name, float duration) {
    // An empty name fades whatever is playing. A given name only has to be loaded; whether that
    // music is the one playing is not checked.
    if (!name.empty() && !Find(name, AssetKind::Music)) return EmptyEventStep::Instance();
    return FadeOutMusic(duration);
}

std::shared_ptr<IEventStep> SoundVolumeManager::StopAllEffects() {
    // Reaches only effects started through PlayEffect and not yet forgotten; those already
    // finished are skipped.
    for (const SoundRef& effect : PlayedEffects)
        if (IsPlaying(effect)) Stop(effect);
    PlayedEffects.clear();
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::StopEffect(const std::string& name) {
    if (name.empty()) return StopAllEffects();
    SoundRef found;
    // Played effects are searched first, by the event's own name; the asset lookup is the fallback
    // for an effect not in the list.
    auto it = std::find_if(PlayedEffects.begin(), PlayedEffects.end(),
                           [&name](const SoundRef& e) { return e && e->GetName() == name; });
    if (it != PlayedEffects.end()) {
        // Copied out before the erase, which invalidates the iterator.
        found = *it;
        PlayedEffects.erase(it);
    } else {
        found = Find(name, AssetKind::Effect);
    }
    Stop(found);
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::StopVoice() {
    if (CurrentVoice && IsPlaying(CurrentVoice)) Stop(CurrentVoice);
    CurrentVoice = {};
    return EmptyEventStep::Instance();
}

std::shared_ptr<IEventStep> SoundVolumeManager::StopVoiceNamed(const std::string& name) {
    if (name.empty()) return StopVoice();
    // A name other than the current voice's leaves CurrentVoice alone and stops the voice found
    // among the assets, if there is one.
    if (CurrentVoice && CurrentVoice->GetName() == name) {
        Stop(CurrentVoice);
        CurrentVoice = {};
    } else {
        Stop(Find(name, AssetKind::Single));
    }
    return EmptyEventStep::Instance();
}

// The getter and setter are member pointers, so one routine serves all four channels. The target
// is a finished level, not a percentage; callers do the conversion.
void SoundVolumeManager::FadeChannel(Getter get, Setter set, int32_t target, float duration) {
    if (duration <= 0) {
        (Mixer().*set)(target);
        return;
    }
    auto fade = tween::DOTween::To([get] { return (Mixer().*get)(); }, [set](int32_t v) { (Mixer().*set)(v); },
                                   target, duration);
    fade->OnComplete([set, target] { (Mixer().*set)(target); });
    // Listed so that KillTweens can end the fade on a skip or at the script's end.
    VolumeTweens.push_back(fade);
}

std::shared_ptr<IEventStep> SoundVolumeManager::FadeMusicVolume(int32_t percent, float duration) {
    // The percentage applies to the saved level, not the present one, so repeated calls do not
    // compound. Multiplying first keeps the integer division from losing the fraction: 50 percent
    // of 75 is 3750 / 100 = 37, whereas 50 / 100 would be 0.
    FadeChannel(&MixerSettings::GetChannel2Volume, &MixerSettings::SetChannel2Volume, percent * SavedMusicVolume / 100,
                duration);
    return EmptyEventStep::Instance();
}
// 100 percent of the saved level is that level exactly, so a reset is just another fade.
std::shared_ptr<IEventStep> SoundVolumeManager::ResetMusicVolume(float duration) { return FadeMusicVolume(100, duration); }

std::shared_ptr<IEventStep> SoundVolumeManager::FadeChannel1Volume(int32_t percent, float duration) {
    FadeChannel(&MixerSettings::GetChannel1Volume, &MixerSettings::SetChannel1Volume,
                percent * SavedChannel1Volume / 100, duration);
    return EmptyEventStep::Instance();
}
std::shared_ptr<IEventStep> SoundVolumeManager::ResetChannel1Volume(float duration) {
    return FadeChannel1Volume(100, duration);
}

std::shared_ptr<IEventStep> SoundVolumeManager::FadeChannel6Volume(int32_t percent, float duration) {
    FadeChannel(&MixerSettings::GetChannel6Volume, &MixerSettings::SetChannel6Volume,
                percent * SavedChannel6Volume / 100, duration);
    return EmptyEventStep::Instance();
}
std::shared_ptr<IEventStep> SoundVolumeManager::ResetChannel6Volume(float duration) {
    return FadeChannel6Volume(100, duration);
}

// Here percent is the target level itself: 50 sets 50 even if 80 was saved. SavedChannel9Volume
// serves only the restore in OnScriptEnd.
std::shared_ptr<IEventStep> SoundVolumeManager::FadeChannel9Volume(int32_t percent, float duration) {
    FadeChannel(&MixerSettings::GetChannel9Volume, &MixerSettings::SetChannel9Volume, percent, duration);
    return EmptyEventStep::Instance();
}

}  // namespace orvane
