#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// The confirmation menu; its choice raises the answer.
class ReelBetConfirmState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: confirm the bet";
    void Enter() override;
};

}  // namespace orvane
