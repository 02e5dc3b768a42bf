#pragma once

#include <cstdint>

namespace orvane {

// The reel minigame's published phase (0 to 10), also the event type of its flow machine (1 to 10
// label the transitions).
enum class ReelGamePhase : int32_t {
    None = 0,
    BetEntry = 1,
    QuitPrompt = 2,
    BetConfirm = 3,
    Stake = 4,
    Gauge = 5,
    Roll = 6,
    Result = 7,
    AfterResult = 8,
    ContinuePrompt = 9,
    Exit = 10,
};

}  // namespace orvane
