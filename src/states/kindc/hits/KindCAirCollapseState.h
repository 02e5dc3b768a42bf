#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 72: the collapse from the air, a knock-down or lying (animation 148; no
// effects, no sound), then the downed pose.
class KindCAirCollapseState : public CollapseStateOf<KindCStateOf<72>, 148, 148> {};

}  // namespace orvane
