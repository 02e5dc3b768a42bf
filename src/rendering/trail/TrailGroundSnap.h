#pragma once

#include "rendering/trail/MeshTrail.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps the newest point of the trail on its object on the ground below the object, lying along
// the ground's normal, and stops the trail's emission while there is no ground under it.
class TrailGroundSnap : public engine::MonoBehaviour {
public:
    // Found on the object when enabled.
    engine::Ref<MeshTrail> trail;
    // Height of the snapped point above the ground, along its normal.
    float groundOffset = 0.05f;
    // Length of the ray down from the object.
    float groundProbeLength = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void Snap();

    static void DescribeFields(engine::Fields<TrailGroundSnap>& f) {
        f("trail", &TrailGroundSnap::trail)("groundOffset", &TrailGroundSnap::groundOffset)(
            "groundProbeLength", &TrailGroundSnap::groundProbeLength);
    }

private:
    engine::Ref<MeshTrail> subscribed_;
    engine::Event<>::HandlerId handler_ = 0;
};

}  // namespace orvane
