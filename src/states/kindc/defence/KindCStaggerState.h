#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/StaggerStateOf.h"

namespace orvane {

// Kind-C action state of id 67: the stagger of a leap attacker whose blow was parried.
class KindCStaggerState : public StaggerStateOf<KindCStateOf<67>> {};

}  // namespace orvane
