#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// Game over: publishes the exit phase and, on its first frame, gives the world back.
class ReelExitState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: exit";
    void Enter() override;
    void Update() override;

private:
    bool ended_ = false;
};

}  // namespace orvane
