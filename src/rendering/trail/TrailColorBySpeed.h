#pragma once

#include "rendering/trail/MeshTrail.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/Gradient.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Recolours every point of the trail on its object by the point's speed, after each update.
class TrailColorBySpeed : public engine::MonoBehaviour {
public:
    // Found on the object when enabled.
    engine::Ref<MeshTrail> trail;
    engine::Gradient speedGradient;
    float minSpeed = 0.0f;  // gradient position 0
    float maxSpeed = 5.0f;  // gradient position 1

    void OnEnable() override;
    void OnDisable() override;
    void Recolor();

    static void DescribeFields(engine::Fields<TrailColorBySpeed>& f) {
        f("trail", &TrailColorBySpeed::trail)("speedGradient", &TrailColorBySpeed::speedGradient)(
            "minSpeed", &TrailColorBySpeed::minSpeed)("maxSpeed", &TrailColorBySpeed::maxSpeed);
    }

private:
    engine::Ref<MeshTrail> subscribed_;
    engine::Event<>::HandlerId handler_ = 0;
};

}  // namespace orvane
