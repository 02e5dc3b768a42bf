#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 13.
class KindARollState : public KindAStateOf<13> {};

}  // namespace orvane
