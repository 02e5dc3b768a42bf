#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 17.
class ActionState17_06 : public KindAStateOf<17> {};

}  // namespace orvane
