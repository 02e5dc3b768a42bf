/*
 * Builds the route graph on wake and registers the host as map graph provider, while Begin
 * forwards to a flow facade that is supplied or made from the machine.
 */
#include "boot/scenes/MapGraphHost.h"

#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void MapGraphHost::Awake() {
    graph_ = std::make_unique<MapRouteGraph>();
    // A facade already set is kept; with neither facade nor machine, Begin later logs an error.
    if (!FlowFacade && FlowMachine) {
        FlowFacade = std::make_shared<FlowStepStarter>();
        FlowFacade->Machine = FlowMachine;
    }
    // Registered last, when the graph and any facade are ready.
    GlobalGameState::SetMapGraph(engine::Ref<IMapGraphProvider>(liveness(), this));
}

MapRouteGraph& MapGraphHost::Graph() {
    // A host that has not woken yet still answers with a graph.
    if (!graph_) graph_ = std::make_unique<MapRouteGraph>();
    return *graph_;
}

rx::Disposable MapGraphHost::Begin(int32_t first, int32_t second) {
    if (!FlowFacade) {
        engine::Debug::LogError(NoFacadeLog);
        return rx::Disposable::Empty();
    }
    return FlowFacade->Begin(first, second);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MapGraphHost, MapGraphHost)
