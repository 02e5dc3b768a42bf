#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 28.
class ActionState28_01 : public KindAStateOf<28> {};

}  // namespace orvane
