#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// The end of a roll of the main table (id 13): back to the guard (64) while the guard input is
// held, the dodge flag kept; otherwise the dodge flag cleared and back to the idle (0).
class KindADodgeEndState : public KindAStateOf<13> {
protected:
    void OnEnter() override {
        KindACharacter& owner = Owner();
        if (owner.CommandLatch()) {
            Machine().SendEvent(ToEvent(64));
            return;
        }
        owner.SetFlag11(false);
        Machine().SendEvent(ToEvent(0));
    }
};

}  // namespace orvane
