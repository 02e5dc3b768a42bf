#pragma once

#include "ui/hud/markers/ProximityMarker.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <memory>

namespace orvane {

class InteractionPromptModel;

// Hands the event point in reach to its marker (for the model's lifetime).
class ProximityMarkerBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<InteractionPromptModel> model;
    engine::Ref<ProximityMarker> marker;

    // Subscribes the prompt hub's model once it exists; true once bound.
    bool Bind();
    bool IsBound() const { return static_cast<bool>(model); }

    static void DescribeFields(engine::Fields<ProximityMarkerBinder>& f) { f("marker", &ProximityMarkerBinder::marker); }

protected:
    void Start() override { Bind(); }
    // The hub makes its model after the HUD windows start: bind as soon as it is there.
    void Update() override {
        if (!model) Bind();
    }
};

}  // namespace orvane
