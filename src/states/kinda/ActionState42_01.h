#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 42.
class ActionState42_01 : public KindAStateOf<42> {};

}  // namespace orvane
