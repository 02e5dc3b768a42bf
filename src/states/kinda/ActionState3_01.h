#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 3.
class ActionState3_01 : public KindAStateOf<3> {};

}  // namespace orvane
