#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

#include <cstdint>

namespace orvane {

// Kind-B action state of id 42: the hit reaction on the spot.
class KindBHitReactionState : public HitReactionStateOf<KindBStateOf<42>> {};

// The airborne reactions of kind B (the air hit and the knock-back).
template <int32_t Id>
using KindBAirborneReaction = AirborneReactionOf<KindBStateOf<Id>>;

}  // namespace orvane
