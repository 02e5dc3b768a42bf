#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 16.
class KindAJumpLandState : public KindAStateOf<16> {};

}  // namespace orvane
