#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 24.
class ActionState24_01 : public KindAStateOf<24> {};

}  // namespace orvane
