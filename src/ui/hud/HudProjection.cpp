/*
 * Converts world positions to HUD-local points and installs that conversion in HudPlacement during
 * static initialisation. Place delegates to HudPlacement, which thus works with the same
 * ToLocalPoint that callers can use directly.
 */
#include "ui/hud/HudProjection.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/hud/HudPlacement.h"
#include "ui/hud/HudRoot.h"

#include "engine/rendering/Camera.h"
#include "ui/RectTransformUtility.h"

namespace orvane {

std::optional<engine::Vector2> HudProjection::ToLocalPoint(const engine::Vector3& world,
                                                           const ui::RectTransform* area, float screenOffsetY) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!camera || !hud || !area) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector2 local;
    // The offset is added in screen pixels before the conversion: a screen y of 300 with an offset
    // of 40 is converted as 340. The main camera serves only the world-to-screen step; the
    // rectangle needs the UI camera.
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, engine::Vector2(screen.x, screen.y + screenOffsetY),
                                                                 hud->uiCamera, local);
    return local;
}

bool HudProjection::Place(engine::Transform& element, const engine::Vector3& world, const ui::RectTransform* area) {
    return HudPlacement::Place(element, world, area);
}

namespace {

// Presentation's markers and labels place themselves by this projection.
[[maybe_unused]] const bool placementSet = [] {
    HudPlacement::SetProjection(&HudProjection::ToLocalPoint);
    return true;
}();

}  // namespace

}  // namespace orvane
