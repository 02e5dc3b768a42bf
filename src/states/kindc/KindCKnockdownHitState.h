#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 51: hit while lying.
class KindCKnockdownHitState : public KindCStateOf<51> {};

}  // namespace orvane
