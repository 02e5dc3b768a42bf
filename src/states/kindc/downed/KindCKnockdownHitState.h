#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 51: a hit while lying (animation 95).
class KindCKnockdownHitState : public KnockdownHitStateOf<KindCStateOf<51>, 95, 95> {};

}  // namespace orvane
