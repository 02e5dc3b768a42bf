#pragma once

#include "ui/hud/parts/HudTargetPart.h"
#include "ui/menu/markers/CharacterMarker.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <memory>

namespace orvane {

// Hands the HUD's current target to the character marker, for as long as the binder lives.
class CharacterMarkerBinder : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterMarker> Marker;
    std::shared_ptr<HudTargetPart::TargetState> Tracker;

    void Bind();
    // The character on the target's parent becomes the marker's target; a target without one
    // leaves the marker on its character.
    void OnTargetChanged(const engine::Ref<engine::Component>& target);

    static void DescribeFields(engine::Fields<CharacterMarkerBinder>& f) { f("Marker", &CharacterMarkerBinder::Marker); }

protected:
    void Start() override { Bind(); }
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace orvane
