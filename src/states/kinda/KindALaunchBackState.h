#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 50.
class KindALaunchBackState : public KindAStateOf<50> {};

}  // namespace orvane
