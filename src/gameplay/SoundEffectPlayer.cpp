#include "gameplay/SoundEffectPlayer.h"

#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

#include <exception>
#include <initializer_list>
#include <string>

namespace orvane {

SoundEffectPlayer::SoundRef SoundEffectPlayer::Resolve(std::string_view name) {
    if (name.empty()) return {};
    for (const SoundRef& cached : Cache)
        if (cached && cached->GetName() == name) return cached;
    if (!AssetManager::HasInstance()) return {};
    SoundRef loaded = AssetManager::Instance()->GetLoaded(std::string(name), AssetKind::Single, false);
    if (!loaded) return {};
    Cache.push_back(loaded);
    return loaded;
}

bool SoundEffectPlayer::PlayOncePerFrame(const SoundRef& soundEvent, int32_t volumePercent, float ratio) {
    if (!soundEvent) return false;
    const int64_t frame = engine::Time::frameCount();
    if (LastPlayFrame == frame) return false;
    Stop(false);
    CurrentOwner = Owner;
    Current = soundEvent;
    CurrentIsGlobal = false;
    const SoundHelper::Parameters parameters =
        SoundHelper::BuildParameters(static_cast<float>(volumePercent), 0.0f, 0.0f, 0.0f, 0.0f, ratio);
    try {
        if (parameters) soundEvent->Play(Owner.get(), *parameters);
        else soundEvent->Play(Owner.get());
        LastPlayFrame = frame;
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        std::erase(Cache, soundEvent);
    }
    return true;
}

bool SoundEffectPlayer::PlayByName(std::string_view name, int32_t volumePercent, float ratio) {
    if (!Owner) return false;
    return PlayOncePerFrame(Resolve(name), volumePercent, ratio);
}

bool SoundEffectPlayer::PlayKeyedWithSuffix(std::string_view suffixSource, std::string_view key, int32_t volumePercent,
                                            float ratio) {
    return PlayByName(AssetKeys::JoinWithSuffix(suffixSource, key), volumePercent, ratio);
}

bool SoundEffectPlayer::PlayKeyed(std::string_view name, std::string_view partA, std::string_view partB, int32_t index,
                                  float volume) {
    std::string key(name);
    for (std::string_view part : {partA, partB})
        if (!part.empty()) key.append("_").append(part);
    if (index >= 0) key.append("_").append(std::to_string(index));
    return PlayByName(key, -1, volume);
}

void SoundEffectPlayer::Stop(bool fade) {
    auto manager = sound::SoundManager::Instance();
    if (manager && Current && manager->GetSoundEventState(Current, CurrentOwner) == sound::SoundEventState::Playing) {
        if (CurrentIsGlobal) manager->Stop2D(Current, fade);
        else manager->Stop(Current, CurrentOwner, fade);
    }
    Current = {};
}

void SoundEffectPlayer::Release() {
    Stop(false);
    Cache.clear();
}

}  // namespace orvane
