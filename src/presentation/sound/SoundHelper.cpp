/*
 * Turns plain numbers into optional play parameters for the sound kit, plays sounds and music with
 * them, and brings in the audio root the kit lives on. The name in currentMusicName_ ties the
 * music methods together: PlayMusic compares against it and sets it, and both stop methods clear
 * it.
 */
#include "presentation/sound/SoundHelper.h"

#include "presentation/assets/AssetManager.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

using sound::SoundParameter;
using sound::SoundParameterKind;

// Used for the log lines only; 0 without an asset manager.
int32_t MusicVolume() {
    auto manager = AssetManager::Instance();
    return manager ? manager->Settings().GetChannel2Volume() : 0;
}

}  // namespace

// One list for the whole process. Its first element, the infinite distance scale, has to stay in
// place, because PlayWithParameters replaces only what follows it.
std::vector<SoundParameter>& SoundHelper::SharedParameters() {
    static std::vector<SoundParameter> shared{
        SoundParameter(SoundParameterKind::DistanceScale, std::numeric_limits<float>::infinity())};
    return shared;
}

SoundHelper::Parameters SoundHelper::BuildParameters(float volumePercent, float delay, float fadeInLength,
                                                     float fadeOutLength, float startPosition, float pitchRatio) {
    Parameters list;
    // A negative volume leaves the parameter out, while 0 is kept as a ratio of 0. For example 50
    // becomes 0.5 and 150 is clamped to 1.
    if (volumePercent >= 0)
        list.emplace().emplace_back(SoundParameterKind::VolumeRatio, std::clamp(volumePercent * 0.01f, 0.0f, 1.0f), true);
    // The first parameter that applies creates the list. When none does, the result stays nullopt,
    // which PlayWithParameters tells apart from an empty list.
    if (delay > 0) (list ? *list : list.emplace()).emplace_back(SoundParameterKind::Delay, delay);
    if (fadeInLength > 0) (list ? *list : list.emplace()).emplace_back(SoundParameterKind::FadeInLength, fadeInLength, true);
    if (fadeOutLength > 0)
        (list ? *list : list.emplace()).emplace_back(SoundParameterKind::FadeOutLength, fadeOutLength, true);
    if (startPosition > 0) (list ? *list : list.emplace()).emplace_back(SoundParameterKind::StartPosition, startPosition);
    if (!(pitchRatio == 1.0f)) (list ? *list : list.emplace()).emplace_back(SoundParameterKind::PitchRatio, pitchRatio, true);
    return list;
}

void SoundHelper::PlayWithParameters(const engine::Ref<sound::SoundEvent>& soundEvent, const Parameters& parameters) {
    if (!parameters) return;
    // The first container with distance enabled decides for the whole event; the return after it
    // keeps the event from playing twice.
    for (const sound::SoundContainer& container : soundEvent->soundContainers) {
        if (!container.settings.distanceEnabled) continue;
        std::vector<SoundParameter>& shared = SharedParameters();
        // Drops the parameters of the previous call, which would otherwise pile up, and keeps the
        // distance scale at the front.
        shared.erase(shared.begin() + 1, shared.end());
        shared.insert(shared.end(), parameters->begin(), parameters->end());
        soundEvent->Play2D(shared);
        return;
    }
    soundEvent->Play2D(*parameters);
}

bool SoundHelper::PlayMusic(const engine::Ref<sound::SoundEvent>& soundEvent, int32_t mode, bool stopAllOtherMusic,
                            bool allowFadeOut, const Parameters& parameters) {
    const std::string& requested = soundEvent->GetName();
    // Tracks are compared by name, so two events with the same name count as one track.
    if (mode != 1 && !currentMusicName_.empty() && currentMusicName_ == requested) {
        engine::Debug::LogFormat("SoundHelper: music {} is already playing ({}, music volume {})", requested,
                                 currentMusicName_, MusicVolume());
        return true;
    }
    engine::Debug::LogFormat("SoundHelper: music {} starts (music volume {})", requested, MusicVolume());
    currentMusicName_ = requested;
    return soundEvent->PlayMusic(stopAllOtherMusic, allowFadeOut,
                                 parameters ? std::span<const SoundParameter>(*parameters) : std::span<const SoundParameter>());
}

bool SoundHelper::PlayMusicDefault(const engine::Ref<sound::SoundEvent>& soundEvent, int32_t mode, bool stopAllOtherMusic,
                                   bool allowFadeOut) {
    return PlayMusic(soundEvent, mode, stopAllOtherMusic, allowFadeOut, std::nullopt);
}

void SoundHelper::StopAll(const engine::Ref<sound::SoundManager>& manager) {
    manager->StopEverything(false);
    // With the old name left in place, PlayMusic would take the stopped track for the current one
    // and not start it again.
    currentMusicName_.clear();
}

void SoundHelper::StopAllImmediate(const engine::Ref<sound::SoundManager>& manager) {
    manager->StopEverything(true);
    currentMusicName_.clear();
}

engine::Coroutine SoundHelper::SpawnSoundManager() {
    auto handle = addressables::Addressables::InstantiateAsync(std::string(AudioRootAddress), nullptr, false, true);
    co_yield handle.ToYieldInstruction();
    if (!handle.Result()) {
        engine::Debug::LogError("SoundHelper: the audio root " + std::string(AudioRootAddress) + " could not be instantiated");
        co_return;
    }
    // The instantiated root alone is not enough: callers need both instances, so the coroutine
    // goes on waiting until the two exist.
    engine::WaitUntil ready([] { return sound::SoundManager::Instance() && AssetManager::HasInstance(); });
    co_yield ready;
}

}  // namespace orvane
