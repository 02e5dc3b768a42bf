#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// How AddChoice marks its option: None reads no flag lists; the other two read them and tag the
// option 1 or 2 when they pass. Any other value behaves as None.
enum class ChoiceMarkMode : std::int32_t { None = 0, Mark1 = 1, Mark2 = 2 };

template <>
struct ScriptEnum<ChoiceMarkMode> {
    static constexpr std::array<ScriptEnumMember<ChoiceMarkMode>, 3> Members{
        {{"None", ChoiceMarkMode::None}, {"Mark1", ChoiceMarkMode::Mark1}, {"Mark2", ChoiceMarkMode::Mark2}}};
};

}  // namespace orvane
