#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 58: the alternative switch-out, in no table.
class KindCSwitchOutAltState : public KindCStateOf<58> {};

}  // namespace orvane
