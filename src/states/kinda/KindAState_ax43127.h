#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 15.
class KindAState_ax43127 : public KindAStateOf<15> {};

}  // namespace orvane
