#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 52: the fall of a knock-down (animation 87 facing +x, else 86), then
// lying in the knockdown.
class KindBKnockdownFallState : public KnockdownFallStateOf<KindBStateOf<52>, 86, 87> {};

}  // namespace orvane
