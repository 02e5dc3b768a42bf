/*
 * Simulates a trail as a chain of moving points and hands it to a LineRenderer. Step runs the
 * whole pipeline: it adds points behind the object, changes their velocities, moves and ages them,
 * cuts the expired tail and draws. positions, lifetimes and velocities are parallel arrays, so a
 * point must be added to or erased from all three together. Reset has to run before Step, since it
 * caches the transform and seeds the first point.
 */
#include "rendering/effects/PhysicsLineTrail.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/rendering/Renderer.h"

namespace orvane {

using engine::Vector3;

void PhysicsLineTrail::Start() {
    Reset();
    started = true;
}

void PhysicsLineTrail::OnEnable() {
    // The first enable comes before Start, which does its own reset; later enables begin a fresh
    // trail here.
    if (started) Reset();
}

void PhysicsLineTrail::Reset() {
    positions.clear();
    lifetimes.clear();
    velocities.clear();
    emitTime = 0.0f;
    segmentCount = 0;
    cachedTransform = transform();
    lastPosition = startPosition = cachedTransform->position();
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->set_positionCount(0);
    // EmitIfMoved needs this seed to measure from: with no points it adds nothing. The seed's
    // lifetime of 0 is not acted on, because AgePoints starts at index 1.
    positions.push_back(cachedTransform->position());
    lifetimes.push_back(emitTime);
    velocities.push_back(Vector3::zero());
    // A draw of 4321 gives 4.321, which shifts where this trail reads the noise.
    timeOffset = randomTimeOffset ? static_cast<float>(engine::Random::Range(0, 10000)) / 1000.0f : 0.0f;
}

void PhysicsLineTrail::Step() {
    if (engine::Time::timeScale() < 0.001f) return;
    if (!cachedTransform) return;  // not started yet
    const float dt = engine::Time::deltaTime();
    // Both velocity steps must come before Integrate uses the velocities, and removal before Draw,
    // so the line is built from the shortened arrays.
    EmitIfMoved(dt);
    ApplyForces(dt);
    InheritVelocity(dt);
    Integrate(dt);
    RemoveOldest(AgePoints(dt));
    Draw();
}

void PhysicsLineTrail::Draw() {
    if (!lineRenderer) return;
    if (smooth && positions.size() > 2) {
        BuildControlPoints(positions, 0.5f);
        const std::vector<Vector3> points = GetSmoothedPoints();
        lineRenderer->set_positionCount(static_cast<int32_t>(points.size()));
        lineRenderer->SetPositions(points);
    } else {
        lineRenderer->set_positionCount(static_cast<int32_t>(positions.size()));
        lineRenderer->SetPositions(positions);
    }
}

void PhysicsLineTrail::EmitIfMoved(float dt) {
    if (!(emitDuration <= 0.0001f || emitTime <= emitDuration)) return;
    emitTime += dt;
    const Vector3 last = positions.empty() ? Vector3::zero() : positions.back();
    const Vector3 current = cachedTransform->position();
    // The gap runs from the newest point, not from the last frame's position, so moves too short
    // to add a point add up over several steps.
    if (Vector3::Distance(last, current) > minVertexDistance && !positions.empty()) AddPointsBetween(last, current);
}

void PhysicsLineTrail::AddPointsBetween(const Vector3& from, const Vector3& to) {
    // No spacing unit, no count: a spacing of 0 or less adds nothing.
    if (!(minVertexDistance > 0.0f) || positions.empty()) return;
    const float ratio = Vector3::Distance(from, to) / minVertexDistance;
    // Converting an infinite or NaN ratio to int would be undefined.
    if (!std::isfinite(ratio)) return;
    const int n = static_cast<int>(std::floor(ratio));
    // Points go at k/n of the way, short of the object itself. A gap of 1 with spacing 0.25 gives
    // n = 4 and points at 0.25, 0.5 and 0.75; with lastLife 0 and lifetime 2 they get 0.5, 1 and
    // 1.5. A gap under two spacings adds none.
    if (n - 1 <= 0) return;
    const float lastLife = lifetimes.back();
    for (int k = 1; k <= n - 1; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        positions.push_back(from + (to - from) * t);
        lifetimes.push_back(lastLife + (lifetime - lastLife) * t);
        velocities.push_back(Vector3::zero());
    }
}

void PhysicsLineTrail::ApplyForces(float dt) {
    if (positions.empty()) return;
    const Vector3 gravityStep = Vector3(0.0f, -1.0f, 0.0f) * gravity * dt;
    const Vector3 forceStep = (cachedTransform->rotation() * localForce) * dt;
    const bool noise = turbulenceAmount > 0.000001f;
    const float k = turbulenceStrength * dt * turbulenceAmount / 10.0f;
    const float t = (engine::Time::time() + timeOffset) * turbulenceSpeed;
    const bool curve = curveDistance > 0.01f;
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3 change = forceStep + gravityStep;
        if (noise) {
            Vector3 p(positions[i].x / turbulenceScale, positions[i].y / turbulenceScale, positions[i].z / turbulenceScale);
            p = p - Vector3(t, t, t);
            // Maps noise from 0..1 to -1..1, so 0.75 pushes by half of k. Each axis samples a
            // different pair of coordinates, which keeps the three pushes from being equal.
            change += Vector3((engine::Mathf::PerlinNoise(p.z, p.y) * 2.0f - 1.0f) * k,
                              (engine::Mathf::PerlinNoise(p.x, p.z) * 2.0f - 1.0f) * k,
                              (engine::Mathf::PerlinNoise(p.y, p.x) * 2.0f - 1.0f) * k);
        }
        // The curve scales gravity and the local force too, not just the noise. With curveDistance
        // 10, a point 4 from the start reads the curve at 0.4, and any point beyond 10 reads it at
        // 1.
        if (curve)
            change = change * forceCurve.Evaluate(
                                  engine::Mathf::Clamp01(Vector3::Distance(positions[i], startPosition) / curveDistance));
        velocities[i] += change;
    }
}

void PhysicsLineTrail::InheritVelocity(float dt) {
    if (positions.empty()) return;
    const Vector3 move = cachedTransform->position() - lastPosition;
    speed = dt > 0.0f ? move.magnitude() / dt : 0.0f;
    lastPosition = cachedTransform->position();
    // speed divides by dt and this line multiplies by it again, so the gain is the move times
    // inheritVelocity: a move of 0.1 at 0.5 adds 0.05. A dt of 0 adds nothing.
    velocities.back() += move.normalized() * speed * inheritVelocity * dt;
}

void PhysicsLineTrail::Integrate(float dt) {
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3& v = velocities[i];
        if (drag > 0.00001f) v -= v * drag * dt;
        if (v.magnitude() < 0.00001f) v = Vector3::zero();
        positions[i] += v * dt;
    }
}

// Index 0 is not aged; it is only the tail end of the line. With lifetimes 0, 0.1, 0.5 and dt 0.2,
// index 1 drops to -0.1 and 1 is returned.
int PhysicsLineTrail::AgePoints(float dt) {
    int expired = -1;
    for (size_t i = 1; i < lifetimes.size(); ++i) {
        lifetimes[i] -= dt;
        if (lifetimes[i] <= 0.0f) expired = static_cast<int>(i);
    }
    return expired;
}

void PhysicsLineTrail::RemoveOldest(int d) {
    if (d < 0) return;
    // If the newest point has expired, or would be the only one left, no line remains, so
    // everything goes.
    if (d >= static_cast<int>(positions.size()) - 1) {
        positions.clear();
        lifetimes.clear();
        velocities.clear();
        return;
    }
    // Point d itself stays and becomes the new index 0, which AgePoints then leaves alone.
    positions.erase(positions.begin(), positions.begin() + d);
    lifetimes.erase(lifetimes.begin(), lifetimes.begin() + d);
    velocities.erase(velocities.begin(), velocities.begin() + d);
}

// Lays out cubic segments that share their end points: two entries for each end of the trail and
// three for each inner point. Four points give 2 + 3 + 3 + 2 = 10 entries and (10 - 1) / 3 = 3
// segments.
void PhysicsLineTrail::BuildControlPoints(const std::vector<Vector3>& points, float f) {
    controlPoints.clear();
    const size_t n = points.size();
    if (n < 2) {
        segmentCount = 0;
        return;
    }
    for (size_t j = 0; j < n; ++j) {
        const Vector3& p = points[j];
        if (j == 0) {
            controlPoints.push_back(p);
            controlPoints.push_back(p + (points[1] - p) * f);
        } else if (j == n - 1) {
            controlPoints.push_back(p - (p - points[j - 1]) * f);
            controlPoints.push_back(p);
        } else {
            // Both handles of an inner point lie on one line parallel to the chord between its
            // neighbours, so the curve passes through the point without a corner.
            const Vector3 tangent = (points[j + 1] - points[j - 1]).normalized();
            controlPoints.push_back(p - tangent * f * Vector3::Distance(p, points[j - 1]));
            controlPoints.push_back(p);
            controlPoints.push_back(p + tangent * f * Vector3::Distance(points[j + 1], p));
        }
    }
    segmentCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

Vector3 PhysicsLineTrail::CubicBezier(float t, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

Vector3 PhysicsLineTrail::SegmentPoint(int i, float t) const {
    const size_t b = static_cast<size_t>(3 * i);
    return CubicBezier(t, controlPoints[b], controlPoints[b + 1], controlPoints[b + 2], controlPoints[b + 3]);
}

int PhysicsLineTrail::Subdivide(int i, float t0, float t1, std::vector<Vector3>& list, int at) const {
    const Vector3 p0 = SegmentPoint(i, t0);
    const Vector3 p1 = SegmentPoint(i, t1);
    if ((p0 - p1).sqrMagnitude() < 0.01f) return 0;
    const float tm = (t0 + t1) / 2.0f;
    const Vector3 pm = SegmentPoint(i, tm);
    // Directions from the midpoint to the two ends have a dot product of -1 on a straight run;
    // above -0.99, a bend of roughly 8 degrees or more, the midpoint is kept. The split at 0.5 is
    // kept regardless, since an S-shaped segment can have its middle on the chord.
    if (Vector3::Dot((p0 - pm).normalized(), (p1 - pm).normalized()) > -0.99f || std::abs(tm - 0.5f) < 0.0001f) {
        const int a = Subdivide(i, t0, tm, list, at);
        // The first half has already put a points at `at`, so the midpoint follows them and the
        // second half starts one further on. This keeps the list in curve order.
        list.insert(list.begin() + at + a, pm);
        const int b = Subdivide(i, tm, t1, list, at + a + 1);
        return a + 1 + b;
    }
    return 0;
}

std::vector<Vector3> PhysicsLineTrail::GetSegmentPoints(int i) const {
    std::vector<Vector3> seg{SegmentPoint(i, 0.0f), SegmentPoint(i, 1.0f)};
    Subdivide(i, 0.0f, 1.0f, seg, 1);
    return seg;
}

std::vector<Vector3> PhysicsLineTrail::GetSmoothedPoints() const {
    std::vector<Vector3> result;
    for (int i = 0; i < segmentCount; ++i) {
        std::vector<Vector3> seg = GetSegmentPoints(i);
        // The first point repeats the end of the previous segment.
        if (i > 0) seg.erase(seg.begin());
        result.insert(result.end(), seg.begin(), seg.end());
    }
    return result;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PhysicsLineTrail, PhysicsLineTrail)
