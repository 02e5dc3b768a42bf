#pragma once

#include "character/modules/PlayAnimationModule.h"
#include "character/modules/StateModule984.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The closing animation of a kind-A air attack (state 41): animation Entry (with root motion when
// asked), then 0 once it has finished.
template <int32_t Entry, bool RootMotion>
class KindAClosingState : public KindAStateOf<41> {
protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = Owner();
        modules.push_back(std::make_unique<PlayAnimationModule>(
            engine::Ref<CharacterAnimation>(&KindAGroundParts::Animation(owner)), Entry));
        if constexpr (RootMotion)
            modules.push_back(std::make_unique<StateModule984>(engine::Ref<MoverCore>(&KindAGroundParts::Mover(owner))));
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, Entry)) Send(0);
    }
};

}  // namespace orvane
