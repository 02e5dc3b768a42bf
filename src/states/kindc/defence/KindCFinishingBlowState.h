#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/FinishingBlowStateOf.h"

namespace orvane {

// Kind-C action state of id 68: the finishing blow out of the idle, walk, sprint or guard; it first
// plays the sound of asset slot 77.
class KindCFinishingBlowState : public FinishingBlowStateOf<KindCStateOf<68>> {
protected:
    void BeforeBlow() override { PlaySlotSound(&AssetManager::GetSoundAssetSlot77); }
};

}  // namespace orvane
