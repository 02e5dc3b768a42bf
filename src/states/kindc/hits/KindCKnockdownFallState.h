#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 52: the fall of a knock-down (animation 86); then lying, or with the
// health depleted the air collapse (event 74).
class KindCKnockdownFallState : public KnockdownFallStateOf<KindCStateOf<52>, 86, 86> {
protected:
    int32_t FallenEvent() const override { return HealthDepleted() ? 74 : 0; }
};

}  // namespace orvane
