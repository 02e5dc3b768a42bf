#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// The kind-A base of id 60 of KindASecondSwitchInState and KindAMainSwitchInState;
// only its subclasses are made.
class KindASwitchInBase : public KindAStateOf<60> {
protected:
    KindASwitchInBase() = default;
};

}  // namespace orvane
