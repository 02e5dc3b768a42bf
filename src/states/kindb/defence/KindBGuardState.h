#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/GuardStatesOf.h"

namespace orvane {

// Kind-B action state of id 64: the guard, always animation 17.
class KindBGuardState : public GuardStateOf<KindBStateOf<64>> {
public:
    static constexpr int GuardAnimationIndex = 17;

protected:
    int GuardAnimation() const override { return GuardAnimationIndex; }
};

}  // namespace orvane
