#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 22.
class ActionState22_01 : public KindAStateOf<22> {};

}  // namespace orvane
