#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 51: a hit while lying (animation 96 facing +x, else 95).
class KindBKnockdownHitState : public KnockdownHitStateOf<KindBStateOf<51>, 95, 96> {};

}  // namespace orvane
