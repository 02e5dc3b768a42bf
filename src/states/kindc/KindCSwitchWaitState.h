#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 58: waiting for the switch.
class KindCSwitchWaitState : public KindCStateOf<58> {};

}  // namespace orvane
