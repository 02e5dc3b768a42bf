#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 52.
class ActionState52_01 : public KindAStateOf<52> {};

}  // namespace orvane
