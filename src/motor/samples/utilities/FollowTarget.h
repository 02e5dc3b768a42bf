#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps its object at the target's position plus an offset, every frame.
class FollowTarget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Vector3 Offset{0.0f, 7.5f, 0.0f};

    void Update() override { transformPtr()->set_position(Target->position() + Offset); }

    static void DescribeFields(engine::Fields<FollowTarget>& f) {
        f("Target", &FollowTarget::Target)("Offset", &FollowTarget::Offset);
    }
};

}  // namespace orvane
