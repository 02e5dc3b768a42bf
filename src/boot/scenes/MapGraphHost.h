#pragma once

#include "field/map/MapRouteGraph.h"
#include "flow/FlowFacade.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace orvane {

// Publishes the scene's route graph in the hub when it wakes; a later scene's host replaces it.
class MapGraphHost : public engine::MonoBehaviour, public IMapGraphProvider {
public:
    static constexpr const char* NoFacadeLog = "MapGraphHost: no flow facade to begin";

    // Begins a flow machine on request; set up with the scene.
    std::shared_ptr<orvane::FlowFacade> FlowFacade;
    // Set up with the scene; only read here.
    engine::Ref<engine::Object> ExtraObject;

    void Awake() override;
    MapRouteGraph& Graph() override { return graph_; }
    const engine::Ref<engine::Object>& Extra() const { return ExtraObject; }
    // What the flow facade answers when begun with the two values; without a facade an error log
    // and an empty subscription.
    rx::Disposable BeginFlow(int32_t first, int32_t second);

private:
    MapRouteGraph graph_;
};

}  // namespace orvane
