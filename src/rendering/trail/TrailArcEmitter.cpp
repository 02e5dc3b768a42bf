/*
 * Replaces a trail's points with a randomly jittered arc each time a timer runs out: Start turns
 * the trail's own emission off, Update counts the time, and Generate builds the points.
 */
#include "rendering/trail/TrailArcEmitter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace orvane {

void TrailArcEmitter::Start() {
    trail = GetComponent<MeshTrail>();
    if (trail) trail->emit = false;
}

void TrailArcEmitter::Update() {
    arcTimer += engine::Time::deltaTime();
    if (arcInterval > arcTimer) return;
    Generate();
    // The negative restart lengthens the next wait: with 0.5 and 0.2, a draw of 1 restarts at
    // -0.1, so 0.6 seconds pass before the next arc.
    arcTimer = -arcInterval * engine::Random::value() * intervalJitter;
}

void TrailArcEmitter::Generate() {
    if (!trail) return;
    // Clearing comes before the endpoint check, so a missing endpoint leaves the trail empty
    // instead of showing the old arc.
    trail->Clear();
    if (!arcStart || !arcEnd) return;
    using engine::Vector3;
    const Vector3 start = arcStart->position();
    const Vector3 end = arcEnd->position();
    const engine::Matrix4x4 space = trail->GetSpaceMatrix();  // points are kept in the trail's space
    for (int i = 0; i < arcPointCount; ++i) {
        // A single point sits at the start.
        const float a = arcPointCount > 1 ? static_cast<float>(i) / static_cast<float>(arcPointCount - 1) : 0.0f;
        // Near 0 at both ends and 1 in the middle, which keeps the ends on their transforms.
        const float s = std::sin(a * engine::Mathf::PI);
        const Vector3 jitter = engine::Random::onUnitSphere() * arcJitter * s;
        const Vector3 position = start + (end - start) * engine::Mathf::Clamp01(a) + jitter;
        const Vector3 velocity = engine::Random::onUnitSphere() * arcSpeed * s;
        trail->Points().Add(TrailPoint(space.MultiplyPoint3x4(position), velocity, Vector3(0.0f, 1.0f, 0.0f),
                                       Vector3(0.0f, 0.0f, 1.0f), engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, 0.0f,
                                       2.0f * arcInterval));
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TrailArcEmitter, TrailArcEmitter)
