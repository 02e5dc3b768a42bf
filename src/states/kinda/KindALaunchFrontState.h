#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 49.
class KindALaunchFrontState : public KindAStateOf<49> {};

}  // namespace orvane
