#pragma once

#include "flow/minigame/ReelGameController.h"

namespace orvane {

// The gauge: the needle sweeps until confirm stops it; the zone it stopped in (the innermost band
// holding it, the previous zone when none does) raises the odds of the draw. Answers yes a second
// after the stop.
class ReelGaugeState : public ReelGameMachine::State {
public:
    static constexpr int AnswerDelayMilliseconds = 1000;

    ~ReelGaugeState() override;
    void Enter() override;
    void Exit() override;

    // The confirm handler's work.
    void StopNeedle();
};

}  // namespace orvane
