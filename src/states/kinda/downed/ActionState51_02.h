#pragma once

#include "states/kinda/downed/KindADownHitState.h"

namespace orvane {

// Kind A: struck while lying after a hit from behind (animation 97).
class ActionState51_02 : public KindADownHitState<97, true> {};

}  // namespace orvane
