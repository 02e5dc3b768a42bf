#pragma once

#include "ui/hud/markers/RendererMarker.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class SingleTargetModel;

// Hands the single-target host's renderer to the renderer marker.
class RendererMarkerBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<SingleTargetModel> model;
    engine::Ref<RendererMarker> marker;

    // Subscribes the registered host's model; true once bound.
    bool Bind();

    static void DescribeFields(engine::Fields<RendererMarkerBinder>& f) { f("marker", &RendererMarkerBinder::marker); }

protected:
    void Start() override { Bind(); }
    // The host makes its model after its window opens: bind as soon as it is there.
    void Update() override {
        if (!model) Bind();
    }
};

}  // namespace orvane
