#pragma once

#include "event/ScriptEnum.h"

#include <array>
#include <cstdint>

namespace orvane {

// How a clip played on a character ends: Return sends the character back to its default state
// when the clip is over; every other value leaves it where the clip ends.
enum class ActorClipMode : std::int32_t { Keep = 0, Return = 1 };

// The highlight mode forced on a character: the character's highlight profiles 1 to 5; None (or
// any other value) has no profile and switches the highlight off.
enum class HighlightKind : std::int32_t { None = 0, Profile1 = 1, Profile2 = 2, Profile3 = 3, Profile4 = 4, Profile5 = 5 };

template <>
struct ScriptEnum<ActorClipMode> {
    static constexpr std::array<ScriptEnumMember<ActorClipMode>, 2> Members{
        {{"Keep", ActorClipMode::Keep}, {"Return", ActorClipMode::Return}}};
};

template <>
struct ScriptEnum<HighlightKind> {
    static constexpr std::array<ScriptEnumMember<HighlightKind>, 6> Members{{{"None", HighlightKind::None},
                                                                            {"Profile1", HighlightKind::Profile1},
                                                                            {"Profile2", HighlightKind::Profile2},
                                                                            {"Profile3", HighlightKind::Profile3},
                                                                            {"Profile4", HighlightKind::Profile4},
                                                                            {"Profile5", HighlightKind::Profile5}}};
};

}  // namespace orvane
