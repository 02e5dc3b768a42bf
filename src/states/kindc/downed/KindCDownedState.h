#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 77: lying downed, held 1 s into animation 136 on every update (the
// entry itself changes no animation).
class KindCDownedState : public DownedStateOf<KindCStateOf<77>> {
public:
    static constexpr int PoseAnimation = 136;

protected:
    void OnUpdate() override { Self().Animation().CrossFade(PoseAnimation, 0.0f, PoseOffset); }
};

}  // namespace orvane
