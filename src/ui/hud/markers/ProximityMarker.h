#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace orvane {

class ProximityObject;

// Stands at the top of the trigger sphere of the event point in reach.
class ProximityMarker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float height = 0.0f;

    // None is ignored (the marker stays on the last one); otherwise follows it, placed at once.
    void SetTarget(const engine::Ref<ProximityObject>& point);
    void Place();

protected:
    void Update() override;
};

}  // namespace orvane
