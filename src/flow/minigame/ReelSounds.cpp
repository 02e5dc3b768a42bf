/*
 * Each call fetches a clip from the asset manager and hands it straight to the interface sound
 * player; the instance check comes first, so a call without a manager is skipped.
 */
#include "flow/minigame/ReelSounds.h"

#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

namespace orvane {

void ReelSounds::PlaySlot04() {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot04());
}

void ReelSounds::PlaySlot11() {
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot11());
}

void ReelSounds::PlayNamed(const std::string& name) {
    if (AssetManager::HasInstance())
        SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetLoaded(name, AssetKind::Effect, true));
}

}  // namespace orvane
