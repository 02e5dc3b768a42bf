#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 67: the stagger after a parry.
class KindCStaggerState : public KindCStateOf<67> {};

}  // namespace orvane
