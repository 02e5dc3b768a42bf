#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 54: lying after a knockdown.
class KindCKnockdownState : public KindCStateOf<54> {};

}  // namespace orvane
