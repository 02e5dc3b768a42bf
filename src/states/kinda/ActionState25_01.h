#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 25.
class ActionState25_01 : public KindAStateOf<25> {};

}  // namespace orvane
