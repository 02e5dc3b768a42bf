#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 53.
class ActionState53_01 : public KindAStateOf<53> {};

}  // namespace orvane
