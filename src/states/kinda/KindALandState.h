#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 16.
class KindALandState : public KindAStateOf<16> {};

}  // namespace orvane
