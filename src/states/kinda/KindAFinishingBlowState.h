#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 68.
class KindAFinishingBlowState : public KindAStateOf<68> {};

}  // namespace orvane
