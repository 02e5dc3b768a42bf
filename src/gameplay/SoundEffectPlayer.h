#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sound/SoundEvent.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Plays the one-shot sounds of one actor at its transform: resolves sound events by name through
// the asset manager (cached), plays at most one sound per frame, and stops the actor's previous
// sound before the next, so an actor never layers its own one-shots.
class SoundEffectPlayer {
public:
    using SoundRef = engine::Ref<sound::SoundEvent>;

    SoundEffectPlayer() = default;
    explicit SoundEffectPlayer(engine::Ref<engine::Transform> owner) : Owner(std::move(owner)) {}

    // The loaded sound of the name (the cache first), or none; loads nothing. A fresh sound takes
    // the place of the cache's destroyed entries.
    SoundRef Resolve(std::string_view name);
    // Plays at Owner. Volume percent below 0 keeps the sound's own volume; a ratio of 1 adds none.
    // False when the sound is gone, a sound already played this frame, or the kit failed to play it
    // (logged; the sound leaves the cache).
    bool PlayOncePerFrame(const SoundRef& soundEvent, int32_t volumePercent, float ratio);
    // False when Owner is gone.
    bool PlayByName(std::string_view name, int32_t volumePercent, float ratio);
    // The name joined from the three texts by the asset-key rules (AssetKeys::Join3WithSuffix).
    bool PlayKeyed(std::string_view first, std::string_view second, std::string_view third, int32_t volumePercent,
                   float ratio);
    // The name joined from the suffix source and the key by the asset-key rules.
    bool PlayKeyedWithSuffix(std::string_view suffixSource, std::string_view key, int32_t volumePercent, float ratio);
    // Plays without a position, through the kit's sound manager; false without one, and as
    // PlayOncePerFrame otherwise.
    bool PlayGlobal(const SoundRef& soundEvent, int32_t volumePercent);
    bool PlayGlobalByName(std::string_view name, int32_t volumePercent);
    bool PlayGlobalKeyedWithSuffix(std::string_view suffixSource, std::string_view key, int32_t volumePercent);
    // Stops the last sound when the sound kit reports it playing; either way forgets it.
    void Stop(bool fade);
    // Stop, then empty the cache.
    void StopAndClear(bool fade);
    // Stop without fade, then empty the cache.
    void Release();

    SoundRef Current;
    bool CurrentIsGlobal = false;
    engine::Ref<engine::Transform> CurrentOwner;
    engine::Ref<engine::Transform> Owner;
    std::vector<SoundRef> Cache;
    int64_t LastPlayFrame = -1;

private:
    // Logs the kit's error and drops the sound from the cache; false.
    bool Failed(const SoundRef& soundEvent, const std::exception& error);
};

}  // namespace orvane
