#pragma once

#include "foundation/scripting/EventServiceBase.h"
#include "foundation/scripting/IEventSoundService.h"

#include "engine/core/Ref.h"
#include "sound/SoundEvent.h"
#include "tween/Tween.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct MixerSettings;

// The event scripts' sound service: plays music, effects and voices by asset name, stops them, and
// moves the music (2), 1, 6 and 9 mixer channels for the length of a script. The volumes are saved
// when a script starts (not for one chained from the play queue) and written back when the last
// script of a chain ends; its volume tweens are killed then and the voice is stopped.
class SoundVolumeManager : public EventServiceBase, public IEventSoundService {
public:
    static constexpr std::string_view MissingMusicLog = "SoundVolumeManager: music not found: ";

    int32_t SavedMusicVolume = 0;
    int32_t SavedChannel6Volume = 0;
    int32_t SavedChannel9Volume = 0;
    int32_t SavedChannel1Volume = 0;
    std::vector<engine::Ref<sound::SoundEvent>> PlayedEffects;
    // Null counts as no voice.
    engine::Ref<sound::SoundEvent> CurrentVoice;
    std::vector<tween::TweenPtr> VolumeTweens;

    SoundVolumeManager() = default;
    ~SoundVolumeManager() override;
    SoundVolumeManager(const SoundVolumeManager&) = delete;
    SoundVolumeManager& operator=(const SoundVolumeManager&) = delete;

    void OnScriptStart(const engine::Ref<EventScriptAsset>& script, bool chained) override;
    void OnScriptEnd(bool anotherQueued) override;
    void OnPlayModeChanged(PlayMode mode) override;
    // Stops the voice; raised by the scene director when a switch starts.
    void OnSceneSwitchStarted();
    // Whether the scene-switch handler is subscribed.
    bool IsSubscribed() const { return switchHandler_.has_value(); }

    std::shared_ptr<IEventStep> PlayMusic(const std::string& name, float volumePercent, float delay, float,
                                          float fadeInLength, float, float startPosition) override;
    std::shared_ptr<IEventStep> PlayEffect(const std::string& name, float volumePercent, float delay, float,
                                           float fadeInLength, float fadeOutLength, float startPosition) override;
    std::shared_ptr<IEventStep> PlayVoice(const std::string& name, float volumePercent, float delay, float,
                                          float fadeInLength, float startPosition, bool waitForEnd) override;
    std::shared_ptr<IEventStep> FadeOutMusic(float duration) override;
    std::shared_ptr<IEventStep> FadeOutMusicIfLoaded(const std::string& name, float duration) override;
    std::shared_ptr<IEventStep> StopAllEffects() override;
    std::shared_ptr<IEventStep> StopEffect(const std::string& name) override;
    std::shared_ptr<IEventStep> StopVoice() override;
    std::shared_ptr<IEventStep> StopVoiceNamed(const std::string& name) override;
    std::shared_ptr<IEventStep> FadeMusicVolume(int32_t percent, float duration) override;
    std::shared_ptr<IEventStep> ResetMusicVolume(float duration) override;
    std::shared_ptr<IEventStep> FadeChannel1Volume(int32_t percent, float duration) override;
    std::shared_ptr<IEventStep> ResetChannel1Volume(float duration) override;
    std::shared_ptr<IEventStep> FadeChannel6Volume(int32_t percent, float duration) override;
    std::shared_ptr<IEventStep> ResetChannel6Volume(float duration) override;
    std::shared_ptr<IEventStep> FadeChannel9Volume(int32_t percent, float duration) override;

    // Whether the kit's sound manager reports the event playing at its own position.
    static bool IsPlaying(const engine::Ref<sound::SoundEvent>& soundEvent);
    // The kit's stop of the event at the manager's position, with fade-out.
    static void Stop(const engine::Ref<sound::SoundEvent>& soundEvent);

private:
    using Getter = int32_t (MixerSettings::*)() const;
    using Setter = bool (MixerSettings::*)(int32_t) const;

    // Moves the channel to target over the duration (a tween, written once more at its end), or at once.
    void FadeChannel(Getter get, Setter set, int32_t target, float duration);
    void KillTweens();
    void StopCurrentVoice();
    void Unsubscribe();

    std::optional<uint64_t> switchHandler_;
};

}  // namespace orvane
