#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/GuardStatesOf.h"

namespace orvane {

// Kind-C action state of id 64: the guarded hit (its effects appear at the character).
class KindCGuardHitState : public GuardHitStateOf<KindCStateOf<64>> {};

}  // namespace orvane
