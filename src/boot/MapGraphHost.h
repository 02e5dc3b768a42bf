#pragma once

#include "field/MapRouteGraph.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace orvane {

// Publishes the scene's route graph in the hub when it wakes; a later scene's host replaces it.
class MapGraphHost : public engine::MonoBehaviour, public IMapGraphProvider {
public:
    // Set up with the scene; only read here.
    engine::Ref<engine::Object> ExtraObject;

    void Awake() override;
    MapRouteGraph& Graph() override { return graph_; }
    const engine::Ref<engine::Object>& Extra() const { return ExtraObject; }

private:
    MapRouteGraph graph_;
};

}  // namespace orvane
