#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 11: the passage from the per-kind hub to the common hub.
class ActionState11_01 : public KindAStateOf<11> {};

}  // namespace orvane
