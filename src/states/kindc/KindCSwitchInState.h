#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 60: switching in.
class KindCSwitchInState : public KindCStateOf<60> {};

}  // namespace orvane
