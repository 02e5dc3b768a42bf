#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace orvane {

// A trail drawn by the object's LineRenderer whose points are small particles: each lives for a
// while and is moved by gravity, a local force, noise, drag and (the newest) the object's own motion.
// Index 0 is the tail end, the last index the newest point.
class PhysicsLineTrail : public engine::MonoBehaviour {
public:
    float lifetime = 2.0f;
    float emitDuration = 2.0f;  // 0.0001 or less: without end
    float minVertexDistance = 0.01f;
    float gravity = 0.01f;
    engine::Vector3 localForce;
    float inheritVelocity = 0.0f;
    float drag = 0.01f;
    float turbulenceScale = 1.0f;
    float turbulenceSpeed = 0.5f;
    bool randomTimeOffset = false;
    float turbulenceStrength = 2.0f;
    float turbulenceAmount = 0.1f;  // 0.000001 or less: no noise
    engine::AnimationCurve forceCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float curveDistance = -1.0f;  // 0.01 or less: no curve
    bool smooth = false;

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector3> positions;
    std::vector<float> lifetimes;
    std::vector<engine::Vector3> velocities;
    float emitTime = 0.0f;
    engine::Ref<engine::Transform> cachedTransform;
    engine::Vector3 lastPosition;
    engine::Vector3 startPosition;
    std::vector<engine::Vector3> controlPoints;
    int segmentCount = 0;
    float speed = 0.0f;
    float timeOffset = 0.0f;
    bool started = false;

    void Reset();
    void Step();
    void EmitIfMoved(float dt);
    void AddPointsBetween(const engine::Vector3& from, const engine::Vector3& to);
    void ApplyForces(float dt);
    void InheritVelocity(float dt);
    void Integrate(float dt);
    // The highest index that expired this step, or -1.
    int AgePoints(float dt);
    void RemoveOldest(int d);
    void BuildControlPoints(const std::vector<engine::Vector3>& points, float f);
    std::vector<engine::Vector3> GetSmoothedPoints() const;
    std::vector<engine::Vector3> GetSegmentPoints(int i) const;
    // Inserts the bend points of segment i between t0 and t1 at `at`; returns how many.
    int Subdivide(int i, float t0, float t1, std::vector<engine::Vector3>& list, int at) const;
    engine::Vector3 SegmentPoint(int i, float t) const;
    static engine::Vector3 CubicBezier(float t, const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                                       const engine::Vector3& d);

    static void DescribeFields(engine::Fields<PhysicsLineTrail>& f) {
        using C = PhysicsLineTrail;
        f("lifetime", &C::lifetime)("emitDuration", &C::emitDuration)("minVertexDistance", &C::minVertexDistance)(
            "gravity", &C::gravity)("localForce", &C::localForce)("inheritVelocity", &C::inheritVelocity)(
            "drag", &C::drag)("turbulenceScale", &C::turbulenceScale)("turbulenceSpeed", &C::turbulenceSpeed)(
            "randomTimeOffset", &C::randomTimeOffset)("turbulenceStrength", &C::turbulenceStrength)(
            "turbulenceAmount", &C::turbulenceAmount)("forceCurve", &C::forceCurve)("curveDistance", &C::curveDistance)(
            "smooth", &C::smooth);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override { Step(); }

private:
    void Draw();
};

}  // namespace orvane
