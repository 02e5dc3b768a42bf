#pragma once

#include "field/map/SpaceKeyInput.h"
#include "field/map/TargetKind.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Subject.h"

namespace orvane {

// On the frame its trigger reports a press, sphere-casts around its object and publishes the kind
// of the nearest hit whose tag names a kind. Nothing is published without such a hit.
class ProximityTargetSearch : public engine::MonoBehaviour {
public:
    static constexpr float Radius = 3.0f;
    static constexpr float CastDistance = 0.01f;

    engine::Ref<SpaceKeyInput> Trigger;
    rx::Subject<TargetKind> TargetFound;

    static void DescribeFields(engine::Fields<ProximityTargetSearch>& f) {
        f("Trigger", &ProximityTargetSearch::Trigger);
    }

protected:
    void Update() override;
};

}  // namespace orvane
