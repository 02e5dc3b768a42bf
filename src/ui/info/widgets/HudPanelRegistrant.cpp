/*
 * Registers the panel with the HUD root on waking.
 */
#include "ui/info/widgets/HudPanelRegistrant.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudPanelRegistrant, HudPanelRegistrant)

namespace orvane {

void HudPanelRegistrant::Awake() {
    // A later registrant replaces an earlier one; without a HUD nothing is registered.
    if (const auto hud = GlobalGameState::Hud()) hud->panelRegistrantSlot = engine::Ref<HudPanelRegistrant>(this);
}

}  // namespace orvane
