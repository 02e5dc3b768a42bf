#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 46.
class ActionState46_02 : public KindAStateOf<46> {};

}  // namespace orvane
