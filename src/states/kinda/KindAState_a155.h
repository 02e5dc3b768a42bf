#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 3.
class KindAState_a155 : public KindAStateOf<3> {};

}  // namespace orvane
