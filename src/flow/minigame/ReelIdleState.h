#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// The start state: nothing shown; the script moves on with event 1.
class ReelIdleState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: idle";
    void Enter() override;
};

}  // namespace orvane
