#pragma once

#include "states/kinda/attacks/KindAClosingState.h"

namespace orvane {

// Kind A: the landing of the command-17 air attack (animation 44), with root motion.
class ActionState41_02 : public KindAClosingState<44, true> {};

}  // namespace orvane
