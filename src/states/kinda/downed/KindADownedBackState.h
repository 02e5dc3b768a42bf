#pragma once

#include "states/kinda/downed/KindADownedState.h"

namespace orvane {

// Kind-A downed after a hit from behind (pose 144).
class KindADownedBackState : public KindADownedState {
public:
    static constexpr int32_t Pose = 144;
    KindADownedBackState() : KindADownedState(Pose) {}
};

}  // namespace orvane
