#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The second step of the command-17 chain (animation 51): 17 goes on, 20 branches off.
class ActionState17_04 : public KindAGroundChainState<17, chainform::Step17B> {};

}  // namespace orvane
