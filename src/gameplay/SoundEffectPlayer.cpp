/*
 * Plays one sound at a time, either on an owner's transform or globally through the sound manager.
 * Names and joined keys are resolved to sound events through a cache backed by the asset manager.
 * Both play paths stop the previous sound, remember the new one with its owner and mode so that
 * Stop can address it, and share one frame stamp, so at most one play succeeds per frame.
 */
#include "gameplay/SoundEffectPlayer.h"

#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

#include <exception>
#include <string>

namespace orvane {

SoundEffectPlayer::SoundRef SoundEffectPlayer::Resolve(std::string_view name) {
    if (name.empty()) return {};
    // Destroyed entries are skipped here, because their name must not be read.
    for (const SoundRef& cached : Cache)
        if (cached && cached->GetName() == name) return cached;
    if (!AssetManager::HasInstance()) return {};
    SoundRef loaded = AssetManager::Instance()->GetLoaded(std::string(name), AssetKind::Single, false);
    if (!loaded) return {};
    // A destroyed entry can no longer be told apart by name; a reload replaces it.
    std::erase_if(Cache, [](const SoundRef& cached) { return !cached; });
    Cache.push_back(loaded);
    return loaded;
}

// Dropping the event from the cache makes the next lookup by name ask the asset manager again. The
// result is false so that a play method can return it directly; the frame stamp stays unset, and
// another sound may still start in this frame.
bool SoundEffectPlayer::Failed(const SoundRef& soundEvent, const std::exception& error) {
    engine::Debug::LogError(error.what());
    std::erase(Cache, soundEvent);
    return false;
}

bool SoundEffectPlayer::PlayOncePerFrame(const SoundRef& soundEvent, int32_t volumePercent, float ratio) {
    if (!soundEvent) return false;
    const int64_t frame = engine::Time::frameCount();
    // Tested before Stop, so a refused call leaves the sound already playing alone.
    if (LastPlayFrame == frame) return false;
    // Must run before the Current fields are overwritten, since Stop uses them to find the old
    // sound.
    Stop(false);
    // A copy, so the sound can still be stopped on its own transform after Owner changes.
    CurrentOwner = Owner;
    Current = soundEvent;
    CurrentIsGlobal = false;
    const SoundHelper::Parameters parameters =
        SoundHelper::BuildParameters(static_cast<float>(volumePercent), 0.0f, 0.0f, 0.0f, 0.0f, ratio);
    try {
        // Without built parameters the sound plays with its own settings.
        if (parameters) soundEvent->Play(Owner.get(), *parameters);
        else soundEvent->Play(Owner.get());
    } catch (const std::exception& error) {
        return Failed(soundEvent, error);
    }
    LastPlayFrame = frame;
    return true;
}

bool SoundEffectPlayer::PlayByName(std::string_view name, int32_t volumePercent, float ratio) {
    // Only the owner-bound path needs an Owner; the global methods work without one.
    if (!Owner) return false;
    return PlayOncePerFrame(Resolve(name), volumePercent, ratio);
}

bool SoundEffectPlayer::PlayKeyed(std::string_view first, std::string_view second, std::string_view third,
                                  int32_t volumePercent, float ratio) {
    return PlayByName(AssetKeys::Join3WithSuffix(first, second, third), volumePercent, ratio);
}

bool SoundEffectPlayer::PlayKeyedWithSuffix(std::string_view suffixSource, std::string_view key, int32_t volumePercent,
                                            float ratio) {
    return PlayByName(AssetKeys::JoinWithSuffix(suffixSource, key), volumePercent, ratio);
}

bool SoundEffectPlayer::PlayGlobal(const SoundRef& soundEvent, int32_t volumePercent) {
    if (!soundEvent) return false;
    const int64_t frame = engine::Time::frameCount();
    if (LastPlayFrame == frame) return false;
    Stop(false);
    // The sound manager comes with the boot objects; without it nothing can play.
    const engine::Ref<sound::SoundManager> manager = sound::SoundManager::Instance();
    // The previous sound has already been stopped and forgotten here, but the frame stamp is
    // untouched.
    if (!manager) return false;
    // Stop queries the playing state by event and owner, so a global sound is recorded under the
    // manager's transform.
    CurrentOwner = manager->transform();
    Current = soundEvent;
    CurrentIsGlobal = true;
    const SoundHelper::Parameters parameters =
        SoundHelper::BuildParameters(static_cast<float>(volumePercent), 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    try {
        // The helper plays nothing without parameters; the sound's own volume then plays as it is.
        if (parameters) SoundHelper::PlayWithParameters(soundEvent, parameters);
        else soundEvent->Play2D();
    } catch (const std::exception& error) {
        return Failed(soundEvent, error);
    }
    // Stamped only after a successful start, so a failure doesn't use up the frame.
    LastPlayFrame = frame;
    return true;
}

bool SoundEffectPlayer::PlayGlobalByName(std::string_view name, int32_t volumePercent) {
    return PlayGlobal(Resolve(name), volumePercent);
}

bool SoundEffectPlayer::PlayGlobalKeyedWithSuffix(std::string_view suffixSource, std::string_view key,
                                                  int32_t volumePercent) {
    return PlayGlobal(Resolve(AssetKeys::JoinWithSuffix(suffixSource, key)), volumePercent);
}

void SoundEffectPlayer::Stop(bool fade) {
    auto manager = sound::SoundManager::Instance();
    if (manager && Current && manager->GetSoundEventState(Current, CurrentOwner) == sound::SoundEventState::Playing) {
        // The stop call has to match the way the sound was started, which CurrentIsGlobal records.
        if (CurrentIsGlobal) manager->Stop2D(Current, fade);
        else manager->Stop(Current, CurrentOwner, fade);
    }
    // Cleared even when nothing was playing, so a second Stop does nothing.
    Current = {};
}

// The frame stamp survives, so a play later in the same frame as a successful one is still
// refused.
void SoundEffectPlayer::StopAndClear(bool fade) {
    Stop(fade);
    Cache.clear();
}

void SoundEffectPlayer::Release() { StopAndClear(false); }

}  // namespace orvane
