#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 77: downed, until switched in or released.
class KindCDownedState : public KindCStateOf<77> {};

}  // namespace orvane
