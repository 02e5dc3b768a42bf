#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 13.
class KindADodgeEndState : public KindAStateOf<13> {};

}  // namespace orvane
