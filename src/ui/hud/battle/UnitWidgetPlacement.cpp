/*
 * Stateless helpers that give battle widgets a common canvas set-up and place them from screen
 * points. Callers project a world point with the main camera, compare it with their cached one and
 * then place the widget through the HUD's UI camera. Place reports failure without moving the
 * object, so a caller can keep its cache and retry.
 */
#include "ui/hud/battle/UnitWidgetPlacement.h"

#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "engine/rendering/Camera.h"
#include "ui/RectTransform.h"
#include "ui/RectTransformUtility.h"


namespace orvane {

void UnitWidgetPlacement::SetupCanvas(ui::Canvas* canvas) {
    if (!canvas) return;
    const engine::Ref<UiWindowLoader> loader = UiWindowLoader::OfHud();
    canvas->set_renderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->set_planeDistance(UiWindowLoader::PlaneDistance);
    // Without a loader the canvas gets an empty camera, but the other settings still apply.
    canvas->set_worldCamera(loader ? loader->uiCamera : engine::Ref<engine::Camera>());
    canvas->set_sortingOrder(UiWindowLoader::SortingOrder);
}

std::optional<engine::Vector3> UnitWidgetPlacement::ScreenPoint(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

bool UnitWidgetPlacement::Same(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    // The limit amounts to a distance of about 0.00001: a gap of 0.000005 squares to 2.5e-11 and
    // counts as the same point, while 0.00002 gives 4e-10 and does not.
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // An infinite cache never matches.
    return squared < 9.9999994e-11f;
}

bool UnitWidgetPlacement::Place(engine::GameObject& object, const ui::Canvas& canvas, const engine::Vector3& screen) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    // The cast yields null when the canvas's transform is not a rect, which is then reported as a
    // failure.
    const auto* area = dynamic_cast<const ui::RectTransform*>(canvas.transformPtr());
    if (!hud || !hud->uiCamera || !area) return false;
    engine::Vector2 local;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, engine::Vector2(screen.x, screen.y),
                                                                      hud->uiCamera, local))
        return false;
    object.transform()->set_localPosition(engine::Vector3(local.x, local.y, 0.0f));
    return true;
}

void UnitWidgetPlacement::Park(const engine::Ref<engine::GameObject>& object) {
    // Moves the widget away without touching its active flag.
    if (object) object->transform()->set_localPosition(engine::Vector3(ParkedCoordinate, ParkedCoordinate, 0.0f));
}

}  // namespace orvane
