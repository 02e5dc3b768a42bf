#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 15.
class KindAAirTurnState : public KindAStateOf<15> {};

}  // namespace orvane
