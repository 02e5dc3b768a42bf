#pragma once

#include "rendering/trail/MeshTrail.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Replaces the points of the trail on its object, at random intervals, by a jittered arc between
// two transforms; the trail itself records nothing of the object's path.
class TrailArcEmitter : public engine::MonoBehaviour {
public:
    // Found on the object on start.
    engine::Ref<MeshTrail> trail;
    engine::Ref<engine::Transform> arcStart;
    engine::Ref<engine::Transform> arcEnd;
    int32_t arcPointCount = 20;
    // Base time between two arcs, in seconds.
    float arcInterval = 0.5f;
    // Random extension of the interval, as a fraction of it.
    float intervalJitter = 0.2f;
    // Random point speed in the middle of the arc.
    float arcSpeed = 2.0f;
    // Random offset in the middle of the arc.
    float arcJitter = 0.1f;
    // Time since the last arc, minus the random extension.
    float arcTimer = 0.0f;

    void Start() override;
    void Update() override;
    void Generate();

    static void DescribeFields(engine::Fields<TrailArcEmitter>& f) {
        f("trail", &TrailArcEmitter::trail)("arcStart", &TrailArcEmitter::arcStart)(
            "arcEnd", &TrailArcEmitter::arcEnd)("arcPointCount", &TrailArcEmitter::arcPointCount)(
            "arcInterval", &TrailArcEmitter::arcInterval)("intervalJitter", &TrailArcEmitter::intervalJitter)(
            "arcSpeed", &TrailArcEmitter::arcSpeed)("arcJitter", &TrailArcEmitter::arcJitter)(
            "arcTimer", &TrailArcEmitter::arcTimer);
    }
};

}  // namespace orvane
