#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"

#include <memory>

namespace orvane {

class CharacterMarkerLayer;
class CharacterMarkerManager;

// Connects the name-marker manager to the layer: a window just attached is placed at once. (Named
// apart from the menu's CharacterMarkerBinder, which follows the HUD's current target.)
class CharacterNameMarkerBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<CharacterMarkerManager> manager;
    engine::Ref<CharacterMarkerLayer> layer;

    // Takes the registered host's manager; true once bound.
    bool Bind();

    static void DescribeFields(engine::Fields<CharacterNameMarkerBinder>& f) { f("layer", &CharacterNameMarkerBinder::layer); }

protected:
    void Start() override { Bind(); }
    // The host makes its manager when it starts: bind as soon as it is there.
    void Update() override {
        if (!manager) Bind();
    }
};

}  // namespace orvane
