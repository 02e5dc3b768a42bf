#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 71: switching out.
class KindCSwitchOutState : public KindCStateOf<71> {};

}  // namespace orvane
