#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 16.
class KindACommonLandState : public KindAStateOf<16> {};

}  // namespace orvane
