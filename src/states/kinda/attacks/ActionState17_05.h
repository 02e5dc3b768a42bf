#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The first step of the command-17 chain (animation 49): keeps 17 or 20 for the end.
class ActionState17_05 : public KindAGroundChainState<17, chainform::Step17A> {};

}  // namespace orvane
