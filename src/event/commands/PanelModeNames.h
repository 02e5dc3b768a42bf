/*
 * Ties each mode-panel mode to its script name by specializing ScriptEnum for the mode type.
 */
#pragma once

#include "event/ScriptEnum.h"
#include "presentation/widgets/ModePanelMode.h"

#include <array>

namespace orvane {

// The mode-panel modes as scripts name them.
template <>
struct ScriptEnum<ModePanelMode> {
    // The size is written out, so a new mode needs it raised together with its entry.
    static constexpr std::array<ScriptEnumMember<ModePanelMode>, 6> Members{{
        {"None", ModePanelMode::None},
        {"Second", ModePanelMode::Second},
        {"First", ModePanelMode::First},
        {"Third", ModePanelMode::Third},
        {"All", ModePanelMode::All},
        {"ValueOnly", ModePanelMode::ValueOnly},
    }};
};

}  // namespace orvane
