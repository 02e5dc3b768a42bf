#pragma once

#include "states/kinda/downed/KindADownHitState.h"

namespace orvane {

// Kind A: struck while lying after a hit from the front (waits for animation 95, already playing).
class ActionState51_04 : public KindADownHitState<95, false> {};

}  // namespace orvane
