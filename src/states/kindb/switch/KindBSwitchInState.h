#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-B action state of id 60: the switch-in (animation 126, facing +x 128); the flash leaves the
// release flag set.
class KindBSwitchInState : public SwitchInStateOf<KindBStateOf<60>, 126, 128, 127, 129> {};

}  // namespace orvane
