#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 29.
class ActionState29_06 : public KindAStateOf<29> {};

}  // namespace orvane
