#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/SwitchStatesOf.h"

namespace orvane {

// Kind-C action state of id 60: the switch-in (animation 126). Showing the flash uses up the release
// flag, so a second switch-in shows none until the unlinked pose sets the flag again.
class KindCSwitchInState : public SwitchInStateOf<KindCStateOf<60>, 126, 126, 127, 127> {
protected:
    bool FlashClearsReleaseFlag() const override { return true; }
};

}  // namespace orvane
