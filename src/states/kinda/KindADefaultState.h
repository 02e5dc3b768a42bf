#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 0: the hub of the common table.
class KindADefaultState : public KindAStateOf<0> {};

}  // namespace orvane
