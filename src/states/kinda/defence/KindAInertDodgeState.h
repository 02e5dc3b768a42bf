#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// A kind-A state of id 13 that does nothing of its own: it is left only by the events of its table.
class KindAInertDodgeState : public KindAStateOf<13> {
protected:
    void OnStateContinued() override {}
};

}  // namespace orvane
