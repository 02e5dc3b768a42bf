#pragma once

#include "character/modules/PlayAnimationModule.h"
#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A second end of the timed loop (id 51, animation 118) of the variant table; event 0 once 118
// has played.
class KindATimedLoopEndAltState : public KindAHitStateOf<51> {
public:
    static constexpr int32_t EndAnimation = 118;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<PlayAnimationModule>(
            engine::Ref<CharacterAnimation>(&Parts::Animation(Owner())), EndAnimation));
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Finished(info, EndAnimation)) Send(0);
    }
};

}  // namespace orvane
