#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 59: the unlinked pose (animation 119), held.
class KindCUnlinkedState : public UnlinkedStateOf<KindCStateOf<59>, 119, 119> {};

}  // namespace orvane
