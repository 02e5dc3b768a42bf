#pragma once

#include "states/kinda/downed/KindALyingState.h"

namespace orvane {

// Kind A: lying after a hit from behind; gets up through 51_01, attacks through 17_01.
class ActionState54_01 : public KindALyingState<1> {};

}  // namespace orvane
