#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "sound/SoundEvent.h"
#include "sound/SoundManager.h"
#include "sound/SoundParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// How the game plays sounds through the sound kit: per-play parameters, the music track, stopping
// everything, and bringing the audio root into the scene at boot.
class SoundHelper {
public:
    using Parameters = std::optional<std::vector<sound::SoundParameter>>;

    // The prefab with the kit's sound manager and the asset manager.
    static constexpr std::string_view AudioRootAddress = "Audio/AudioRoot";

    // The play parameters of the arguments: volume (percent >= 0, as a ratio 0..1), delay, fade-in,
    // fade-out (> 0), start position (> 0) and pitch ratio (other than 1); none when none applies.
    static Parameters BuildParameters(float volumePercent, float delay, float fadeInLength, float fadeOutLength,
                                      float startPosition, float pitchRatio);
    // Plays the sound with the parameters (nothing without parameters). A sound whose container
    // attenuates with distance is played with an infinite distance scale before the parameters.
    static void PlayWithParameters(const engine::Ref<sound::SoundEvent>& soundEvent, const Parameters& parameters);
    // Plays an interface sound (an asset slot's sound) without a position; nothing for none.
    static void PlayInterfaceSound(const engine::Ref<sound::SoundEvent>& soundEvent) {
        if (soundEvent) soundEvent->Play2D();
    }
    // Starts a music track unless it is the current one (mode 1 restarts it). True when the kit
    // started it, and when the track asked for is already the current one.
    static bool PlayMusic(const engine::Ref<sound::SoundEvent>& soundEvent, int32_t mode, bool stopAllOtherMusic,
                          bool allowFadeOut, const Parameters& parameters);
    static bool PlayMusicDefault(const engine::Ref<sound::SoundEvent>& soundEvent, int32_t mode, bool stopAllOtherMusic,
                                 bool allowFadeOut);
    // Stop every sound of the kit (with fade-outs, or at once) and forget the current track.
    static void StopAll(const engine::Ref<sound::SoundManager>& manager);
    static void StopAllImmediate(const engine::Ref<sound::SoundManager>& manager);
    static const std::string& CurrentMusicName() { return currentMusicName_; }
    // No music playing, as in a fresh process.
    static void ResetForTests() { currentMusicName_.clear(); }

    // A new coroutine (not started) that instantiates the audio root and ends once the kit's sound
    // manager and the asset manager exist (at once, with an error, when the root cannot be made).
    static engine::Coroutine SpawnSoundManager();

private:
    static std::vector<sound::SoundParameter>& SharedParameters();

    static inline std::string currentMusicName_;
};

}  // namespace orvane
