#pragma once

#include "rendering/effects/HitEventArgs.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// A beam effect: casts along its forward axis (at enable or after a delay), places impact instances
// at the hit, stretches the beam systems so they end there, and reports the hit. With followHit it
// casts again every frame and moves the instances.
class RaycastImpactSpawner : public engine::MonoBehaviour {
public:
    // The cast, invoked by name after the delay.
    static constexpr const char* CastMethodName = "CastAndPlace";
    // Particle systems whose object name holds this text are the beams that get stretched.
    static constexpr const char* BeamNameMarker = "Beam";

    float maxDistance = 100.0f;
    std::vector<engine::Ref<engine::GameObject>> impactPrefabs;
    // Distance along the hit normal at which instances are placed.
    float normalOffset = 0.0f;
    // Seconds between enabling and the first cast.
    float delay = 0.0f;
    // Seconds after which each instance is destroyed; 0.0001 or less keeps them.
    float instanceLifetime = 3.0f;
    // Place instances at the hit object's position instead of the hit point.
    bool snapToHitObject = false;
    bool orientToNormal = true;
    // When clear, instances are parented to the spawner.
    bool impactInWorld = true;
    bool followHit = false;
    bool destroyOnDisable = false;
    // Hue given to new instances; -0.9 or below keeps their colours.
    float hue = -1.0f;
    // The instances of the current activation.
    std::vector<engine::Ref<engine::GameObject>> spawned;
    std::vector<engine::Ref<engine::ParticleSystem>> beamSystems;
    bool following = false;
    HitEvent HitDetected;

    void Begin();
    void CastAndPlace();
    void Cleanup();

    static void DescribeFields(engine::Fields<RaycastImpactSpawner>& f) {
        using C = RaycastImpactSpawner;
        f("maxDistance", &C::maxDistance)("impactPrefabs", &C::impactPrefabs)("normalOffset", &C::normalOffset)(
            "delay", &C::delay)("instanceLifetime", &C::instanceLifetime)("snapToHitObject", &C::snapToHitObject)(
            "orientToNormal", &C::orientToNormal)("impactInWorld", &C::impactInWorld)("followHit", &C::followHit)(
            "destroyOnDisable", &C::destroyOnDisable)("hue", &C::hue);
    }
    static void RegisterMessages(engine::MessageTable<RaycastImpactSpawner>& m);

protected:
    void Start() override { CollectBeamSystems(); }
    void OnEnable() override { Begin(); }
    void OnDisable() override { Cleanup(); }
    void Update() override;
    void OnDrawGizmos() override;

private:
    void CollectBeamSystems();
    bool beamsCollected_ = false;
};

}  // namespace orvane
