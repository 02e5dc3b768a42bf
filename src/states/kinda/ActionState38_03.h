#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 38.
class ActionState38_03 : public KindAStateOf<38> {};

}  // namespace orvane
