#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// The reel minigame's phases: what it publishes as its current phase (0 to 10) and the events its
// flow machine takes (1 to 10, each naming the phase it leads to).
enum class ReelGamePhase : std::int32_t {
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

template <>
struct ScriptEnum<ReelGamePhase> {
    static constexpr std::array<ScriptEnumMember<ReelGamePhase>, 11> Members{{
        {"None", ReelGamePhase::None},
        {"BetEntry", ReelGamePhase::BetEntry},
        {"QuitPrompt", ReelGamePhase::QuitPrompt},
        {"BetConfirm", ReelGamePhase::BetConfirm},
        {"Stake", ReelGamePhase::Stake},
        {"Gauge", ReelGamePhase::Gauge},
        {"Roll", ReelGamePhase::Roll},
        {"Result", ReelGamePhase::Result},
        {"AfterResult", ReelGamePhase::AfterResult},
        {"ContinuePrompt", ReelGamePhase::ContinuePrompt},
        {"Exit", ReelGamePhase::Exit},
    }};
};

}  // namespace orvane
