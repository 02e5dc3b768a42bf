#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The first step of the command-20 chain (animation 53): keeps only 20 for the end.
class ActionState20_04 : public KindAGroundChainState<20, chainform::Step20A> {};

}  // namespace orvane
