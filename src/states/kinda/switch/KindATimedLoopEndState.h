#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A end of the timed loop (id 51, animation 106, held in place on the ground) with its voice
// unless the battle's interaction lock is on; event 0 once 106 has played.
class KindATimedLoopEndState : public KindAHitStateOf<51> {
public:
    static constexpr int32_t EndAnimation = 106;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Finished(info, EndAnimation)) Send(0);
    }
};

}  // namespace orvane
