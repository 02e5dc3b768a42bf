#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 12.
class KindAJumpTakeoffState : public KindAStateOf<12> {};

}  // namespace orvane
