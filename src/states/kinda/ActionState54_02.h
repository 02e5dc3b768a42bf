#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 54.
class ActionState54_02 : public KindAStateOf<54> {};

}  // namespace orvane
