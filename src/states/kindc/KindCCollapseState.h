#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 72: the collapse of a defeat on the ground.
class KindCCollapseState : public KindCStateOf<72> {};

}  // namespace orvane
