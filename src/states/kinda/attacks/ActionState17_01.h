#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The single attack of commands 17 and 20 out of the first state-54 action (animation 59).
class ActionState17_01 : public KindAGroundChainState<17, chainform::SingleA> {};

}  // namespace orvane
