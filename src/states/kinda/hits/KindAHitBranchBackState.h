#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A hit branch of id 43: event 0 on the ground, else 12.
class KindAHitBranchBackState : public KindAHitStateOf<43> {
protected:
    void OnEnter() override { Send(Parts::Mover(Owner()).IsGrounded() ? 0 : 12); }
};

}  // namespace orvane
