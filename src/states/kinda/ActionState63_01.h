#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 63.
class ActionState63_01 : public KindAStateOf<63> {};

}  // namespace orvane
