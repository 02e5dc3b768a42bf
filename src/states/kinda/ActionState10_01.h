#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 10: the passage from the common hub to the per-kind hub.
class ActionState10_01 : public KindAStateOf<10> {};

}  // namespace orvane
