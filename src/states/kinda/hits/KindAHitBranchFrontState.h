#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A hit branch of id 42: event 0 on the ground, else 12.
class KindAHitBranchFrontState : public KindAHitStateOf<42> {
protected:
    void OnEnter() override { Send(Parts::Mover(Owner()).IsGrounded() ? 0 : 12); }
};

}  // namespace orvane
