#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// Whose line the Speaker command sets up: the player, a character by body id, or a name and
// portrait given by the script.
enum class SpeakerKind : std::int32_t { Player = 0, Character = 1, Custom = 2 };

template <>
struct ScriptEnum<SpeakerKind> {
    static constexpr std::array<ScriptEnumMember<SpeakerKind>, 3> Members{
        {{"Player", SpeakerKind::Player}, {"Character", SpeakerKind::Character}, {"Custom", SpeakerKind::Custom}}};
};

}  // namespace orvane
