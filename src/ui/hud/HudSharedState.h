#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// State the HUD's parts share through the HUD root.
class HudSharedState {
public:
    // While set, the HUD panels and the world effects that follow the player stay live during an
    // event script.
    bool VisibleDuringEvents = false;
    // The food ids the shop sold, each once; the event scripts ask about them.
    std::vector<std::int32_t> BoughtFoodIds;
};

}  // namespace orvane
