#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 9: the hub of the per-kind table.
class KindAIdleState : public KindAStateOf<9> {};

}  // namespace orvane
