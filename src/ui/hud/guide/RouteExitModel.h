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
        "RouteExitModel: no map graph is registered; the exit marker stops until the HUD is made again";

    rx::ReactiveProperty<engine::Ref<engine::GameObject>> Exit;
    rx::CompositeDisposable Subscriptions;
    engine::Ref<ObjectiveGuide> Guide;

    // Ticks every frame from now on.
    explicit RouteExitModel(engine::Ref<ObjectiveGuide> guide);
    RouteExitModel(const RouteExitModel&) = delete;
    RouteExitModel& operator=(const RouteExitModel&) = delete;
    ~RouteExitModel() { Dispose(); }

    // Without a map graph the tick ends its own subscription (once, with a warning).
    void Tick();
    void Dispose() { Subscriptions.Dispose(); }

    // The registered map graph's route graph, or none.
    static MapRouteGraph* CurrentGraph();
};

}  // namespace orvane
