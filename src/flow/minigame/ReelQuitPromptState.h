#pragma once

#include "flow/minigame/ReelGameController.h"

namespace orvane {

// The leave prompt; the UI's yes/no prompt raises the answer.
class ReelQuitPromptState : public ReelGameMachine::State {
public:
    void Enter() override;
};

}  // namespace orvane
