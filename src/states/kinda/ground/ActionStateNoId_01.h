#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// A pass-through state (id -1): sends event 0 as soon as it is entered.
class ActionStateNoId_01 : public KindAStateOf<-1> {
protected:
    void OnEnter() override { Send(0); }
};

}  // namespace orvane
