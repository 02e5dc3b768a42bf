#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 23.
class ActionState23_10 : public KindAStateOf<23> {};

}  // namespace orvane
