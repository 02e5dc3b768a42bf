#pragma once

#include <cstdint>

namespace orvane {

// The events of the dice game's machine, sent by its scripts.
enum class DiceGameEvent : std::int32_t {
    Again = 0,
    Roll = 1,
    Judge = 2,
    Continue = 3,
    Quit = 4,
};

}  // namespace orvane
