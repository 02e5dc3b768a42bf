#include "foundation/core/services/GlobalGameState.h"
#include "presentation/popups/FloatingPopupHooks.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/gauges/PlayerLocator.h"

namespace orvane {
namespace {

std::vector<engine::Ref<FloatingPopup>>* HudActivePopups() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    const engine::Ref<HudPopupSequencer> manager = hud ? hud->manager : engine::Ref<HudPopupSequencer>();
    return manager ? &manager->activePopups : nullptr;
}

// The floating popups join the HUD manager's list and follow the player's body through these.
[[maybe_unused]] const bool floatingPopupHooksRegistered = [] {
    FloatingPopupHooks::ActivePopups = &HudActivePopups;
    FloatingPopupHooks::PlayerBody = &PlayerLocator::GetPlayerBodyTransform;
    return true;
}();

}  // namespace
}  // namespace orvane
