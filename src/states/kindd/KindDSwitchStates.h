#pragma once

#include "states/kindd/KindDStates.h"

namespace orvane {

// The switch into a marked target (60).
class KindDSwitchInState : public KindDStateOf<60> {};

// The transfer out of the host (58).
class KindDSwitchTransferState : public KindDStateOf<58> {};

}  // namespace orvane
