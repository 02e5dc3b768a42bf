#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The third step of the command-17 chain (animation 52).
class ActionState17_06 : public KindAGroundChainState<17, chainform::Step17C> {};

}  // namespace orvane
