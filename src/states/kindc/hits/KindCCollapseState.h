#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 72: the collapse on the feet (animation 136; no effects, no sound), then
// the downed pose.
class KindCCollapseState : public CollapseStateOf<KindCStateOf<72>, 136, 136> {};

}  // namespace orvane
