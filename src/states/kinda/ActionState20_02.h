#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 20.
class ActionState20_02 : public KindAStateOf<20> {};

}  // namespace orvane
