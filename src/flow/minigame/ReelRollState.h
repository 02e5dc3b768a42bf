#pragma once

#include "flow/minigame/ReelGameController.h"

#include <string_view>

namespace orvane {

// The roll: draws a combination and rolls the dice; answers yes once when they have come to rest.
class ReelRollState : public ReelGameMachine::State {
public:
    static constexpr std::string_view EnterLog = "Reel: rolling";
    static constexpr const char* RollSoundName = "ReelDiceRoll";
    static constexpr int SoundDelayMilliseconds = 1000;

    void Enter() override;
    void Update() override;

private:
    bool answered_ = false;
};

}  // namespace orvane
