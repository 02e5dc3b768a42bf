/*
 * Follows the exit's transform on the HUD canvas. SetTarget stores the anchor together with the
 * offset and roll of the current route graph, and Place projects the anchor and applies both; the
 * subscription made in Start repeats Place every frame.
 */
#include "ui/hud/guide/RouteExitMarker.h"

#include "field/map/MapRouteGraph.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudProjection.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/guide/RouteExitModel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::RouteExitMarker, RouteExitMarker)

namespace orvane {

void RouteExitMarker::SetTarget(const engine::Ref<engine::GameObject>& target) {
    if (!target) return;
    // Without a graph the previous offset and roll stay in use.
    if (MapRouteGraph* graph = RouteExitModel::CurrentGraph()) {
        offset = graph->GuideOffset.Value();
        roll = graph->GuideValue.Value();
    }
    anchor = target->transform();
    Place();
}

void RouteExitMarker::Place() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    const ui::RectTransform* canvas = hud && hud->manager ? hud->manager->CanvasRect() : nullptr;
    if (!gameObject() || !anchor || !canvas || !engine::Camera::main()) return;
    const auto at = HudProjection::ToLocalPoint(anchor->position(), canvas);
    if (!at) return;
    // Lift and offset are both added after the projection: a point at (100, 50) with an offset of
    // (10, -40, 0) puts the marker at (110, 250).
    transform()->set_localPosition(engine::Vector3(at->x, at->y + Lift, 0.0f) + offset);
    // The angles are read back so that only z is replaced by the roll.
    const engine::Vector3 angles = transform()->eulerAngles();
    transform()->set_eulerAngles(engine::Vector3(angles.x, angles.y, roll));
}

void RouteExitMarker::Start() {
    rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) { Place(); }).AddTo(this);
}

}  // namespace orvane
