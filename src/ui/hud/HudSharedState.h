#pragma once

namespace orvane {

// State the HUD's parts share through the HUD root.
class HudSharedState {
public:
    // While set, the HUD panels and the world effects that follow the player stay live during an
    // event script.
    bool VisibleDuringEvents = false;
};

}  // namespace orvane
