#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 61.
class ActionState61_01 : public KindAStateOf<61> {};

}  // namespace orvane
