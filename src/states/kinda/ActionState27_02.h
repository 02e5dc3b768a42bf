#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 27.
class ActionState27_02 : public KindAStateOf<27> {};

}  // namespace orvane
