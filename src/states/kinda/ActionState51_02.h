#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 51.
class ActionState51_02 : public KindAStateOf<51> {};

}  // namespace orvane
