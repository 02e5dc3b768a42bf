/*
 * Each update measures the camera's height, smooths it, and maps it to one factor t from 0 to 1
 * that drives all three shadow settings. Start must run first, because the strength fades from the
 * value it stores.
 */
#include "motor/samples/rendering/ShadowRangeTuner.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

#include <cmath>

namespace orvane {

using engine::Mathf;

void ShadowRangeTuner::Start() { initialShadowStrength_ = Sun->shadowStrength(); }

void ShadowRangeTuner::Update() {
    const engine::Ref<engine::Camera> camera(engine::Camera::main());
    const engine::Vector3 from = camera->transformPtr()->position();
    engine::RaycastHit hit;
    // When the ray hits nothing, the camera's world y stands in for the height.
    const float height = engine::Physics::Raycast(from, engine::Vector3::down(), hit) ? hit.distance() : from.y;
    if (std::fabs(height - smoothedHeight_) > kHeightTolerance)
        smoothedHeight_ = Mathf::SmoothDamp(smoothedHeight_, height, heightChangeSpeed_, AdaptTime, Mathf::Infinity,
                                            engine::Time::deltaTime());
    const float t = Mathf::InverseLerp(MinimumHeight, MaximumHeight, smoothedHeight_);
    engine::QualitySettings::set_shadowDistance(Mathf::Lerp(MinimumShadowDistance, MaximumShadowDistance, t));
    const float rest = 1.0f - t;
    // The squared rest makes the bias change fastest near the ground: with the default limits, t =
    // 0.5 gives a weight of 0.75 and a bias of 0.325.
    Sun->set_shadowBias(Mathf::Lerp(MinimumShadowBias, MaximumShadowBias, 1.0f - rest * rest));
    Sun->set_shadowStrength(Mathf::Lerp(initialShadowStrength_, 0.0f, t));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ShadowRangeTuner, ShadowRangeTuner)
