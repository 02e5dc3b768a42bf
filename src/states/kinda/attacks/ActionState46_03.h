#pragma once

#include "presentation/assets/AssetManager.h"
#include "states/kinda/attacks/KindARestPhaseState.h"

#include "sound/SoundEvent.h"

namespace orvane {

// Kind A: the start of the rest (animation 98): the rest sound of asset slot 54 at the motor's
// transform when it is loaded, then 0 once 98 has finished.
class ActionState46_03 : public KindARestPhaseState<98> {
protected:
    void OnEnter() override {
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot54())
            sound->Play(KindAGroundParts::Mover(Owner()).transform().get());
        StartPhase();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, EntryIndex)) Send(0);
    }
};

}  // namespace orvane
