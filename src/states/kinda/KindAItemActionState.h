#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 2.
class KindAItemActionState : public KindAStateOf<2> {};

}  // namespace orvane
