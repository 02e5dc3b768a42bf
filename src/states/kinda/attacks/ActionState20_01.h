#pragma once

#include "states/kinda/attacks/KindAGroundChain.h"

namespace orvane {

// The command-20 attack out of the sprint (animation 48), with the stop values.
class ActionState20_01 : public KindAGroundChainState<20, chainform::FollowUp20> {};

}  // namespace orvane
