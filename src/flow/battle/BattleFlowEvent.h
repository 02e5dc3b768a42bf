#pragma once

#include <cstdint>

namespace orvane {

// The events of the battle flow's machine.
enum class BattleFlowEvent : std::int32_t {
    NextEntry = 0,
    Intro = 1,
    ScriptedEntry = 2,
    NormalEntry = 3,
    TimedWait = 4,
    TargetFlagWait = 5,
    BattleOver = 6,
    Close = 7,
};

}  // namespace orvane
