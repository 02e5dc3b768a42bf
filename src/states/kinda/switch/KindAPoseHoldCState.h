#pragma once

#include "states/kinda/switch/KindAPoseState.h"

namespace orvane {

// Kind-A hold of pose C (pose 112): a hit of type 1 sends 73; it resolves any other hit; held for the parameters' hold time.
class KindAPoseHoldCState : public KindAPoseHoldStateOf<112, 73, true> {
protected:
    float Duration() const override { return Parts::Params(Owner()).HoldTime; }
};

}  // namespace orvane
