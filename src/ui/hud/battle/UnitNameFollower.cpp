/*
 * Keeps a name label over a unit's overhead anchor and avoids placing it again when nothing has
 * moved. SetUnit chooses the anchor, and each update repositions the label and then activates it.
 * Two cached points, the camera offset and the screen point, decide how much work a frame needs.
 */
#include "ui/hud/battle/UnitNameFollower.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/battle/UnitWidgetPlacement.h"
#include "ui/hud/widgets/UnitNamePanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace orvane {

void UnitNameFollower::Awake() {
    UnitWidgetPlacement::SetupCanvas(canvas.get());
    UnitWidgetPlacement::Park(follower);
}

void UnitNameFollower::OnEnable() {
    // Infinite caches match no real point, so the first pass after enabling is not skipped.
    lastOffset = Unplaced();
    lastScreenPoint = Unplaced();
}

void UnitNameFollower::Update() {
    if (!anchor) return;
    Reposition();
    if (follower) follower->SetActive(true);
}

void UnitNameFollower::SetUnit(const engine::Ref<CharacterBase>& unit) {
    if (unit) {
        if (nameText) nameText->set_text(UnitNamePanel::LocalizedName(unit));
        anchor = UnitNamePanel::OverheadAnchorOf(unit);
    } else {
        anchor = {};
        UnitWidgetPlacement::Park(follower);
    }
    if (anchor) Reposition();
}

void UnitNameFollower::Reposition() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !anchor) return;
    // When the camera and the anchor travel together the offset is unchanged, and the projection
    // is skipped.
    const engine::Vector3 offset = anchor->position() - camera->transform()->position();
    if (UnitWidgetPlacement::Same(offset, lastOffset)) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    if (!UnitWidgetPlacement::Same(screen, lastScreenPoint)) {
        // Without a canvas or a UI camera the caches stay, so the next frame tries again.
        if (!follower || !canvas || !UnitWidgetPlacement::Place(*follower, *canvas, screen)) return;
        lastScreenPoint = screen;
    }
    // Also stored when the screen point did not change, so the next frame can stop at the first
    // comparison.
    lastOffset = offset;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::UnitNameFollower, UnitNameFollower)
