#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace orvane {

class MapRouteGraph;
class ObjectiveGuide;

// The route graph's exit towards the goal: the exit window is shown while that exit is in the main
// camera's view.
class RouteExitModel {
public:
    static constexpr const char* NoGraphLog =
        "RouteExitModel: no map graph is registered; the exit marker waits for the next one";

    rx::ReactiveProperty<engine::Ref<engine::GameObject>> Exit;
    rx::CompositeDisposable Subscriptions;
    engine::Ref<ObjectiveGuide> Guide;

    // Ticks every frame from now on.
    explicit RouteExitModel(engine::Ref<ObjectiveGuide> guide);
    RouteExitModel(const RouteExitModel&) = delete;
    RouteExitModel& operator=(const RouteExitModel&) = delete;
    ~RouteExitModel() { Dispose(); }

    // Without a map graph (between two maps: the HUD outlives the scene) the tick leaves the window
    // as it is and warns once until a graph is registered again.
    void Tick();
    void Dispose() { Subscriptions.Dispose(); }

    // The registered map graph's route graph, or none.
    static MapRouteGraph* CurrentGraph();

private:
    bool warnedNoGraph_ = false;
};

}  // namespace orvane
