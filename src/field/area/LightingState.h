#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// A lighting state of the area definitions: which of the two states of each lighting switch
// applies. Other values apply neither.
enum class LightingState : std::int32_t { First = 0, Second = 1 };

template <>
struct ScriptEnum<LightingState> {
    static constexpr std::array<ScriptEnumMember<LightingState>, 2> Members{
        {{"First", LightingState::First}, {"Second", LightingState::Second}}};
};

}  // namespace orvane
