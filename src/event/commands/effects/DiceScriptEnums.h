/*
 * Pairs the spelling a script uses for each dice event with its DiceGameEvent value, for enum
 * arguments such as the one ThrowDice reads.
 */
#pragma once

#include "event/ScriptEnum.h"
#include "field/objects/DiceGameEvent.h"

#include <array>

namespace orvane {

// The dice game's events as scripts name them.
template <>
struct ScriptEnum<DiceGameEvent> {
    // The array's size is spelled out, so adding an event means raising 5 as well.
    static constexpr std::array<ScriptEnumMember<DiceGameEvent>, 5> Members{{{"Again", DiceGameEvent::Again},
                                                                            {"Roll", DiceGameEvent::Roll},
                                                                            {"Judge", DiceGameEvent::Judge},
                                                                            {"Continue", DiceGameEvent::Continue},
                                                                            {"Quit", DiceGameEvent::Quit}}};
};

}  // namespace orvane
