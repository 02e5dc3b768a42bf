#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Turns its object about its own vertical axis at a fixed rate of frame time.
class ConstantSpinner : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> CachedTransform;
    float DegreesPerSecond = 90.0f;

    void Start() override;
    void Update() override;

    static void DescribeFields(engine::Fields<ConstantSpinner>& f) {
        f("DegreesPerSecond", &ConstantSpinner::DegreesPerSecond);
    }
};

}  // namespace orvane
