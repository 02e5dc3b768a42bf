#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// The HUD's field prompt (the exit prompt): a window that field trigger code shows and hides and
// that the control switch consults before it takes contacts. Created by the HUD manager around its
// prompt window.
class HudToggleMarker {
public:
    // Keeps the window and hides it.
    explicit HudToggleMarker(engine::Ref<engine::GameObject> window);

    void SetShown(bool shown) const;
    // The window's own active flag; false without a window.
    bool IsShown() const;
    const engine::Ref<engine::GameObject>& Window() const { return window_; }

    // The prompt of the scene's HUD (the HUD manager's), or null without one.
    static const HudToggleMarker* Current();

private:
    engine::Ref<engine::GameObject> window_;
};

}  // namespace orvane
