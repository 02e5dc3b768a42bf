#pragma once

#include "states/kinda/specials/KindASpecialState.h"

namespace orvane {

// The flickering special of kinds 1, 18 and 19: on each frame the variant parts of keys 0 and 1 swap
// (one shown, the other hidden), and every second frame, from the second on, dashes along the facing.
// The parts stay as the last frame set them when the special ends.
class ActionState29_05 : public KindASpecialState<SpecialMoves::SpecialEntry> {
public:
    bool FlickerPhase() const { return flickerPhase; }

protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool flickerPhase = true;
};

}  // namespace orvane
