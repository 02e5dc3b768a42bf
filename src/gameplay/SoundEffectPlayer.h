#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "sound/SoundEvent.h"

#include <cstdint>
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

    // The loaded sound of the name (the cache first), or none; loads nothing.
    SoundRef Resolve(std::string_view name);
    // Plays at Owner. Volume percent below 0 keeps the sound's own volume; a ratio of 1 adds none.
    bool PlayOncePerFrame(const SoundRef& soundEvent, int32_t volumePercent, float ratio);
    bool PlayByName(std::string_view name, int32_t volumePercent, float ratio);
    // The name joined from the suffix source and the key by the asset-key rules.
    bool PlayKeyedWithSuffix(std::string_view suffixSource, std::string_view key, int32_t volumePercent, float ratio);
    // Plays the sound whose key joins the name and the two parts ("name_partA_partB", empty parts
    // left out); index below 0 plays the sound itself, otherwise that numbered variant ("key_index").
    bool PlayKeyed(std::string_view name, std::string_view partA, std::string_view partB, int32_t index, float volume);
    // Stops the last sound when the sound kit reports it playing; either way forgets it.
    void Stop(bool fade);
    void Release();

    SoundRef Current;
    bool CurrentIsGlobal = false;
    engine::Ref<engine::Transform> CurrentOwner;
    engine::Ref<engine::Transform> Owner;
    std::vector<SoundRef> Cache;
    int64_t LastPlayFrame = -1;
};

}  // namespace orvane
