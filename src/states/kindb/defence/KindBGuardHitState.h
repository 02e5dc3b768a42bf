#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/GuardStatesOf.h"

namespace orvane {

// Kind-B action state of id 64: the guarded hit.
class KindBGuardHitState : public GuardHitStateOf<KindBStateOf<64>> {};

}  // namespace orvane
