#pragma once

#include "states/kinda/hits/KindAKnockDownState.h"

namespace orvane {

// Kind A: knocked down from the ground by a hit from behind (animation 88).
class ActionState53_01 : public KindAKnockDownState<53, 88> {};

}  // namespace orvane
