/*
 * Gives the presentation layer access to the current HUD's target state by installing a lookup
 * function during static initialisation.
 */
#include "ui/hud/parts/HudTargetPart.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudTargetPart, HudTargetPart)

namespace orvane {

std::shared_ptr<HudTargetPart::TargetState> HudTargetPart::Current() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager || !hud->manager->TargetPart) return {};
    return hud->manager->TargetPart->CurrentTarget;
}

namespace {

// Presentation's target labels bind to the state through this.
[[maybe_unused]] const bool targetSourceSet = [] {
    // The function is handed over, not a state, so each call finds the target part of the HUD
    // registered at that moment.
    HudTarget::SetSource(&HudTargetPart::Current);
    return true;
}();

}  // namespace

}  // namespace orvane
