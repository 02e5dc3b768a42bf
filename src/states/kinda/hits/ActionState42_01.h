#pragma once

#include "states/kinda/hits/KindAAirHitState.h"

namespace orvane {

// Kind A: an ordinary hit from the front in the air (animation 67); lands into 55.
class ActionState42_01 : public KindAAirHitState<42, 67, 55> {};

}  // namespace orvane
