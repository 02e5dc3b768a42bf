#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

// The marker over the route's next exit (in the exit window), shifted and rolled as the map's
// graph says, placed on the HUD canvas every frame.
class RouteExitMarker : public engine::MonoBehaviour {
public:
    static constexpr float Lift = 240.0f;

    engine::Ref<engine::Transform> anchor;
    engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    float roll = 0.0f;

    // None is ignored; takes the graph's offset and roll and places the marker once.
    void SetTarget(const engine::Ref<engine::GameObject>& target);
    void Place();

protected:
    void Start() override;
};

}  // namespace orvane
