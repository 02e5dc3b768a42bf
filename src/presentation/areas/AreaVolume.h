#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// The component of a placed trigger volume of an area.
class AreaVolume : public engine::MonoBehaviour {
public:
    engine::Ref<engine::BoxCollider> Collider;
    float Value = 0.0f;

    static void DescribeFields(engine::Fields<AreaVolume>& f);
};

}  // namespace orvane
