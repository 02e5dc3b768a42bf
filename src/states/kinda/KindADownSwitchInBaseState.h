#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// The kind-A base of id 60 of KindADownSwitchInBackState and KindADownSwitchInFrontState;
// only its subclasses are made.
class KindADownSwitchInBaseState : public KindAStateOf<60> {
protected:
    KindADownSwitchInBaseState() = default;
};

}  // namespace orvane
