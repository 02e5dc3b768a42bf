/*
 * Moves the prompt window each frame by choosing an anchor on the player, projecting its world
 * position into the HUD canvas and writing the result as the local position. Whenever a step
 * yields nothing, Place returns early and the window keeps its last position.
 */
#include "ui/hud/parts/HudToggleMarkerView.h"

#include "character/player/PlayerController.h"
#include "foundation/core/services/GlobalGameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void HudToggleMarkerView::Place() {
    const engine::Ref<PlayerController> player = PlayerAnchor::FindController();
    if (!player) return;
    const bool hasBody = static_cast<bool>(player->ControlledBody);
    if (!hasBody) {
        anchor = player->transform();
    } else {
        const engine::Ref<CharacterBase> character = player->ControlledCharacter;
        // A body whose character or components are absent clears the anchor instead of falling
        // back to the player object.
        anchor = character && character->Components ? character->Components->OverheadAnchor
                                                    : engine::Ref<engine::Transform>();
    }
    if (!anchor) return;
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    const ui::RectTransform* area = hud && hud->manager ? hud->manager->CanvasRect() : nullptr;
    const std::optional<engine::Vector2> point = HudProjection::ToLocalPoint(anchor->position(), area);
    if (!point) return;
    // For a projected y of 100, the window sits at 100 with a body and at 330 without one.
    const float y = hasBody ? point->y : point->y + NoBodyLift;
    transform()->set_localPosition(engine::Vector3(point->x, y, 0.0f));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HudToggleMarkerView, HudToggleMarkerView)
