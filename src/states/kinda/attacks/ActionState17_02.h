#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The single attack of commands 17 and 20 out of the second state-54 action (animation 58).
class ActionState17_02 : public KindAGroundChainState<17, chainform::SingleB> {};

}  // namespace orvane
