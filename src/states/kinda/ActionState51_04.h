#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 51.
class ActionState51_04 : public KindAStateOf<51> {};

}  // namespace orvane
