#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 41.
class ActionState41_01 : public KindAStateOf<41> {};

}  // namespace orvane
