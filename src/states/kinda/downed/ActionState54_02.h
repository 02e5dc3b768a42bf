#pragma once

#include "states/kinda/downed/KindALyingState.h"

namespace orvane {

// Kind A: lying after a hit from the front; gets up through 51_03, attacks through 17_02.
class ActionState54_02 : public KindALyingState<2> {};

}  // namespace orvane
