#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 1.
class KindAMoveState : public KindAStateOf<1> {};

}  // namespace orvane
