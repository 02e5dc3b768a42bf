#pragma once

#include "ui/hud/FloatingPopup.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <deque>

namespace orvane {

// The HUD component that shows queued floating popups one after another. Spawners put a popup at
// the back of `queue` directly.
class EffectPopupQueue : public engine::MonoBehaviour {
public:
    // First in, first out.
    std::deque<engine::Ref<FloatingPopup>> queue;

    // Registers itself in the registered HUD root.
    void Start() override;

    // The queue of the registered HUD root, or none.
    static engine::Ref<EffectPopupQueue> OfHud();
};

}  // namespace orvane
