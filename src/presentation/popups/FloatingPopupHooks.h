#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace orvane {

class FloatingPopup;

// What a floating popup reaches of the HUD: the manager's list of the popups on screen and the
// player's body it follows. The HUD sets these when the library loads; left unset, a popup joins no
// list and has no body to follow.
struct FloatingPopupHooks {
    // The registered HUD manager's list; null without one.
    using ActivePopupsFn = std::vector<engine::Ref<FloatingPopup>>*();
    inline static constinit ActivePopupsFn* ActivePopups = nullptr;
    // The transform of the character the player controls; none without one.
    using PlayerBodyFn = engine::Ref<engine::Transform>();
    inline static constinit PlayerBodyFn* PlayerBody = nullptr;
};

}  // namespace orvane
