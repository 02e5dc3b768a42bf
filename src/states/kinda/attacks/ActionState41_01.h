#pragma once

#include "states/kinda/attacks/KindAClosingState.h"

namespace orvane {

// Kind A: the landing of the command-20 air attack (animation 45).
class ActionState41_01 : public KindAClosingState<45, false> {};

}  // namespace orvane
