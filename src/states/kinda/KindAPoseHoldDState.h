#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 57.
class KindAPoseHoldDState : public KindAStateOf<57> {};

}  // namespace orvane
