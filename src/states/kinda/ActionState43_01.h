#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 43.
class ActionState43_01 : public KindAStateOf<43> {};

}  // namespace orvane
