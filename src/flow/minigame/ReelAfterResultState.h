#pragma once

#include "flow/minigame/ReelGameController.h"

namespace orvane {

// After the result: a no-score (kind 5) after the first result of a bet answers yes (roll again on
// the same stake); anything else answers no.
class ReelAfterResultState : public ReelGameMachine::State {
public:
    void Enter() override;
};

}  // namespace orvane
