#pragma once

#include "motor/samples/routes/RouteLoop.h"
#include "motor/samples/routes/RouteSample.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

enum class RouteFollowStyle : int32_t { Continuous = 0, NodeByNode = 1 };

// Drives a target transform ahead of its own object along a route: sliding along it (Continuous, with
// a look-ahead that grows with the object's speed) or jumping from node to node (NodeByNode). The
// object's progress along the route only grows; the route wraps it into the loop.
class RouteFollower : public engine::MonoBehaviour {
public:
    // Appended to the object's name for the target made at start.
    static constexpr const char* kTargetSuffix = " Target";
    static constexpr engine::Color kLineColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kFacingColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    engine::Ref<RouteLoop> Route;
    float TargetLookAheadOffset = 5.0f;
    float TargetLookAheadFactor = 0.1f;  // per m/s of speed
    float SpeedLookAheadOffset = 10.0f;
    float SpeedLookAheadFactor = 0.2f;
    RouteFollowStyle Style = RouteFollowStyle::Continuous;
    float NodeReachThreshold = 4.0f;
    RouteSample TargetSample;
    RouteSample SpeedSample;
    RouteSample ProgressSample;
    engine::Ref<engine::Transform> Target;

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
    // Back to the route's start; in NodeByNode style the target jumps to node 0.
    void ResetProgress();

    float ProgressDistance() const { return progressDistance_; }
    int32_t ProgressNode() const { return progressNode_; }
    float Speed() const { return speed_; }

    static void DescribeFields(engine::Fields<RouteFollower>& f) {
        using C = RouteFollower;
        f("Route", &C::Route)("TargetLookAheadOffset", &C::TargetLookAheadOffset)(
            "TargetLookAheadFactor", &C::TargetLookAheadFactor)("SpeedLookAheadOffset", &C::SpeedLookAheadOffset)(
            "SpeedLookAheadFactor", &C::SpeedLookAheadFactor)("Style", &C::Style)(
            "NodeReachThreshold", &C::NodeReachThreshold)("Target", &C::Target);
    }

private:
    void FollowContinuous();
    void FollowNodeByNode();

    float progressDistance_ = 0.0f;
    int32_t progressNode_ = 0;
    engine::Vector3 lastPosition_ = engine::Vector3::zero();
    float speed_ = 0.0f;
};

}  // namespace orvane
