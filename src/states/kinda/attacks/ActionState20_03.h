#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The second step of the command-20 chain (animation 54).
class ActionState20_03 : public KindAGroundChainState<20, chainform::Step20B> {};

}  // namespace orvane
