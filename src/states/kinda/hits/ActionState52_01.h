#pragma once

#include "states/kinda/hits/KindAKnockDownState.h"

namespace orvane {

// Kind A: knocked down from the ground by a hit from the front (animation 86).
class ActionState52_01 : public KindAKnockDownState<52, 86> {};

}  // namespace orvane
