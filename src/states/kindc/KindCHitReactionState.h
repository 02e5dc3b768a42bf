#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 42: the plain hit reaction (also of events 47 to 50).
class KindCHitReactionState : public KindCStateOf<42> {};

}  // namespace orvane
