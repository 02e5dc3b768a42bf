/*
 * Reads the route graph's guide target every frame, publishes it as Exit for the marker's binder
 * and shows or hides the exit window. The subscription made in the constructor drives Tick.
 */
#include "ui/hud/guide/RouteExitModel.h"

#include "field/map/MapRouteGraph.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Camera.h"
#include "rx/ObservableSources.h"

namespace orvane {

RouteExitModel::RouteExitModel(engine::Ref<ObjectiveGuide> guide) : Guide(std::move(guide)) {
    Subscriptions.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

MapRouteGraph* RouteExitModel::CurrentGraph() {
    const engine::Ref<IMapGraphProvider> provider = GlobalGameState::MapGraph();
    return provider ? &provider->Graph() : nullptr;
}

void RouteExitModel::Tick() {
    const engine::Camera* camera = engine::Camera::main();
    if (!Guide || !camera) return;
    MapRouteGraph* graph = CurrentGraph();
    if (!graph) {
        if (!warnedNoGraph_) engine::Debug::LogWarning(NoGraphLog);
        warnedNoGraph_ = true;
        return;
    }
    // Finding a graph rearms the warning, so each gap between maps logs one line rather than one
    // per frame.
    warnedNoGraph_ = false;
    const engine::Ref<engine::GameObject> exit = graph->GuideTarget.Value();
    if (Guide->CanShow && exit) {
        // The exit is published even while it is off screen, so the marker already has its target
        // when the window shows. A missing exit leaves the last value in place and only hides the
        // window.
        Exit.SetValue(exit);
        if (ObjectiveTargetModel::IsInViewport(camera->WorldToViewportPoint(exit->transform()->position()))) {
            Guide->SetExitWindowShown(true);
            return;
        }
    }
    Guide->SetExitWindowShown(false);
}

}  // namespace orvane
