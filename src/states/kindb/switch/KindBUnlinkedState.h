#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 59: the unlinked pose (animation 119, facing +x 123), held.
class KindBUnlinkedState : public UnlinkedStateOf<KindBStateOf<59>, 119, 123> {};

}  // namespace orvane
