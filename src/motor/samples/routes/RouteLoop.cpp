/*
 * Turns a list of nodes into a table of positions and running distances, then answers position
 * queries by wrapping the distance into the loop, finding its segment and interpolating there. The
 * table is a snapshot, so nodes that move later affect sampling only after RebuildDistanceTable
 * runs again, as it does on each gizmo draw with two or more nodes. PositionAt also writes its
 * indices, points and parameter to the public fields, so every query overwrites the previous one's
 * state.
 */
#include "motor/samples/routes/RouteLoop.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Gizmos.h"

#include <cmath>

namespace orvane {

using engine::Mathf;
using engine::Vector3;

void RouteLoop::Awake() {
    if (NodeSet.Nodes.size() > 1) RebuildDistanceTable();
    NodeCount = static_cast<int32_t>(NodeSet.Nodes.size());
}

void RouteLoop::RebuildDistanceTable() {
    const auto& nodes = NodeSet.Nodes;
    const size_t n = nodes.size();
    Positions.assign(n + 1, Vector3::zero());
    Distances.assign(n + 1, 0.0f);
    if (n == 0) return;
    float accumulated = 0.0f;
    // Runs one past the last node so that the closing segment is counted: four nodes on a square
    // of side 10 give the distances 0, 10, 20, 30, 40.
    for (size_t i = 0; i <= n; ++i) {
        const engine::Ref<engine::Transform>& a = nodes[i % n];
        const engine::Ref<engine::Transform>& b = nodes[(i + 1) % n];
        Distances[i] = accumulated;
        if (!a || !b) continue;
        Positions[i] = a->position();
        accumulated += (a->position() - b->position()).magnitude();
    }
}

Vector3 RouteLoop::PositionAt(float distance) {
    // The table's own node count: NodeCount may lag behind a table rebuilt from a changed node list.
    if (Positions.size() < 3 || Distances.size() != Positions.size()) return Vector3::zero();
    const int32_t count = static_cast<int32_t>(Positions.size()) - 1;
    const int32_t last = count;
    // The length is read from the table once and kept while it is not 0; DrawRoute sets it anew
    // after its rebuild.
    if (length_ == 0.0f) length_ = Distances[static_cast<size_t>(last)];
    float d = 0.0f;
    // Subtracting whole laps also handles negative distances: on a loop of 40, 95 becomes 15 and
    // -5 becomes 35.
    if (length_ > 0.0f && std::isfinite(length_))
        d = Mathf::Clamp(distance - std::floor(distance / length_) * length_, 0.0f, length_);
    int32_t p = 0;
    while (p < last && d > Distances[static_cast<size_t>(p)]) ++p;
    // With d = 0 the search stops at p = 0, and the segment starts at the last node. On the square
    // above, from is 30 and to is 0, so the parameter is 1 and the result is still node 0.
    I1 = (p - 1 + count) % count;
    I2 = p;
    const float from = Distances[static_cast<size_t>(I1)];
    const float to = Distances[static_cast<size_t>(I2)];
    SegmentParameter = from == to ? 0.0f : Mathf::Clamp01((d - from) / (to - from));
    if (Smooth) {
        I0 = (p - 2 + count) % count;
        I3 = (p + 1) % count;
        // Wrapped only now, because the end distance above had to come from the table's extra last
        // entry, which holds the full length and not 0.
        I2 = p % count;
        P0 = Positions[static_cast<size_t>(I0)];
        P1 = Positions[static_cast<size_t>(I1)];
        P2 = Positions[static_cast<size_t>(I2)];
        P3 = Positions[static_cast<size_t>(I3)];
        return InterpolateSegment(P0, P1, P2, P3, SegmentParameter);
    }
    const Vector3& a = Positions[static_cast<size_t>(I1)];
    const Vector3& b = Positions[static_cast<size_t>(I2)];
    return a + (b - a) * SegmentParameter;
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vector3 RouteLoop::InterpolateSegment(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                      float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

RouteSample RouteLoop::SampleAt(float distance) {
    const Vector3 a = PositionAt(distance);
    // The direction is the chord to a point slightly ahead. This second query leaves the working
    // fields describing the probe point, not the returned position.
    const Vector3 b = PositionAt(distance + kDirectionProbe);
    return RouteSample(a, (b - a).normalized());
}

void RouteLoop::DrawRoute(bool selected) {
    NodeSet.Owner = this;
    const auto& nodes = NodeSet.Nodes;
    if (nodes.size() < 2) return;
    NodeCount = static_cast<int32_t>(nodes.size());
    RebuildDistanceTable();
    length_ = Distances.back();
    engine::Gizmos::set_color(selected ? kSelectedColor : kColor);
    Vector3 prev = nodes[0]->position();
    if (Smooth) {
        if (length_ > 0.0f) {
            const float step = length_ / GizmoSubdivisions;
            float s = 0.0f;
            do {
                const Vector3 next = PositionAt(s + 1.0f);
                engine::Gizmos::DrawLine(prev, next);
                prev = next;
                s += step;
            } while (length_ > s && step > 0.0f);  // a subdivision count of 0 or less draws one piece
        }
        // Closes the loop: with length 200 and 100 subdivisions the pieces end at 1, 3 and so on
        // up to 199, and this line covers the rest.
        engine::Gizmos::DrawLine(prev, nodes[0]->position());
    } else {
        for (size_t k = 0; k < nodes.size(); ++k) {
            const Vector3 next = nodes[(k + 1) % nodes.size()]->position();
            engine::Gizmos::DrawLine(prev, next);
            prev = next;
        }
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RouteLoop, RouteLoop)
