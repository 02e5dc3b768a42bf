#pragma once

#include "states/kinda/hits/KindAAirHitState.h"

namespace orvane {

// Kind A: an ordinary hit from behind in the air (animation 69); lands into 56.
class ActionState43_01 : public KindAAirHitState<43, 69, 56> {};

}  // namespace orvane
