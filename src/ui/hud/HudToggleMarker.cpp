/*
 * Wraps one window object whose own active flag is the shown state, so no second flag has to be
 * kept in step. The static lookup goes through the registered HUD root to its popup sequencer.
 */
#include "ui/hud/HudToggleMarker.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

namespace orvane {

HudToggleMarker::HudToggleMarker(engine::Ref<engine::GameObject> window) : window_(std::move(window)) { SetShown(false); }

void HudToggleMarker::SetShown(bool shown) const {
    if (window_) window_->SetActive(shown);
}

bool HudToggleMarker::IsShown() const { return window_ && window_->activeSelf(); }

const HudToggleMarker* HudToggleMarker::Current() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->PopupSequencer) return nullptr;
    return hud->PopupSequencer->ExitPrompt.get();
}

}  // namespace orvane
