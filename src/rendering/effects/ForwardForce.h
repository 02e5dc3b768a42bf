#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps pushing its object's body along the object's forward axis. A replayed effect starts from rest.
class ForwardForce : public engine::MonoBehaviour {
public:
    float force = 1.0f;
    engine::ForceMode mode = engine::ForceMode::Force;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> cachedTransform;

    void StopBody();

    static void DescribeFields(engine::Fields<ForwardForce>& f) {
        f("force", &ForwardForce::force)("mode", &ForwardForce::mode);
    }

protected:
    void Start() override;
    void OnEnable() override { StopBody(); }
    void FixedUpdate() override;
};

}  // namespace orvane
