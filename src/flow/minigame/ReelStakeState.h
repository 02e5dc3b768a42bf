#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// Takes the stake: the wallet and the money views lose the bet; once the counter has finished and
// half a second more has passed, the stake phase clears the views.
class ReelStakeState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: stake taken";
    static constexpr float CountSeconds = 1.0f;
    static constexpr int CleanupDelayMilliseconds = 500;

    void Enter() override;
    void Update() override;

private:
    bool waiting_ = false;
};

}  // namespace orvane
