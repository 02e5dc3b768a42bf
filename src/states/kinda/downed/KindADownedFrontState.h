#pragma once

#include "states/kinda/downed/KindADownedState.h"

namespace orvane {

// Kind-A downed after a hit from the front (pose 136); in stance mode its exit turns the variant
// parts 0 and 2 off, 1 and 3 on.
class KindADownedFrontState : public KindADownedState {
public:
    static constexpr int32_t Pose = 136;
    KindADownedFrontState() : KindADownedState(Pose) {}

protected:
    void OnExit() override {
        if (Owner().StanceMode()) Parts::SetVariantParts(Owner(), {{0, false}, {1, true}, {2, false}, {3, true}});
    }
};

}  // namespace orvane
