#pragma once

#include "motor/samples/routes/RouteNodeSet.h"
#include "motor/samples/routes/RouteSample.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <vector>

namespace orvane {

// A closed route through its nodes, sampled by distance along it: on a uniform Catmull-Rom spline
// through the nodes (Smooth) or on straight segments, the last one back to node 0.
class RouteLoop : public engine::MonoBehaviour {
public:
    static constexpr engine::Color kSelectedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color kColor{1.0f, 1.0f, 0.0f, 0.5f};
    // Distance ahead of a sample where its direction is read.
    static constexpr float kDirectionProbe = 0.1f;

    RouteNodeSet NodeSet;
    bool Smooth = true;
    int32_t NodeCount = 0;
    std::vector<engine::Vector3> Positions;  // NodeCount + 1 entries, the last repeats node 0
    std::vector<float> Distances;            // cumulative; the last is the loop's length
    float GizmoSubdivisions = 100.0f;
    // Working state of the last evaluation.
    int32_t I0 = 0, I1 = 0, I2 = 0, I3 = 0;
    float SegmentParameter = 0.0f;
    engine::Vector3 P0, P1, P2, P3;

    // Builds the tables when there are at least two nodes; then NodeCount = the number of nodes.
    void Awake() override;
    void OnDrawGizmos() override { DrawRoute(false); }
    void OnDrawGizmosSelected() override { DrawRoute(true); }

    // A route without tables (fewer than two nodes at wake) samples as the zero vector; a loop of
    // length 0 samples at its start.
    RouteSample SampleAt(float distance);
    engine::Vector3 PositionAt(float distance);
    static engine::Vector3 InterpolateSegment(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t);
    // Positions and cumulative distances of the nodes now; a node that no longer exists leaves a zero
    // position and the distance reached so far (nothing is added for the segments that touch it).
    void RebuildDistanceTable();
    void DrawRoute(bool selected);

    const std::vector<engine::Ref<engine::Transform>>& Nodes() const { return NodeSet.Nodes; }
    float Length() const { return length_; }

    static void DescribeFields(engine::Fields<RouteLoop>& f) {
        using C = RouteLoop;
        f("NodeSet", &C::NodeSet)("Smooth", &C::Smooth)("GizmoSubdivisions", &C::GizmoSubdivisions);
    }

private:
    float length_ = 0.0f;
};

}  // namespace orvane
