#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Particle.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Material.h"

namespace engine {
class Light;
class Material;
class ParticleSystem;
}  // namespace engine

namespace orvane {

// Steers the particles of its system towards a target, stopping them within stopDistance (0 or less: never).
class ParticleAttractor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float speed = 1.0f;
    float stopDistance = -1.0f;
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Particle> particles;

    static void DescribeFields(engine::Fields<ParticleAttractor>& f) {
        f("target", &ParticleAttractor::target)("speed", &ParticleAttractor::speed)(
            "stopDistance", &ParticleAttractor::stopDistance);
    }

protected:
    void Start() override;
    void Update() override;
};

// Winds its particles (and its object, when it carries a light) on a helix about the object's axis,
// shaped by a material colour: r turns per unit of height, g radius per unit of height, b spin speed.
class HelixMotion : public engine::MonoBehaviour {
public:
    static constexpr const char* HelixColorProperty = "_HelixParams";
    static constexpr const char* MissingPropertyMessage = " has no helix colour property; the helix stays flat";

    engine::Ref<engine::Material> material;
    std::vector<engine::Particle> particles;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Light> light;
    engine::Color helixColor;
    int propertyId = -1;

    static void DescribeFields(engine::Fields<HelixMotion>& f) { f("material", &HelixMotion::material); }

protected:
    void Start() override;
    void Update() override;
};

// Spins its object about its local axes for `duration` seconds after each enable (0.0001 or less:
// endlessly), starting each time from the rotation it had at start.
class TimedRotator : public engine::MonoBehaviour {
public:
    engine::Vector3 rotationSpeed{0.0f, 0.0f, 1.0f};
    float duration = 1.0f;
    engine::Ref<engine::Transform> cachedTransform;
    float elapsed = 0.0f;
    engine::Quaternion initialRotation;

    static void DescribeFields(engine::Fields<TimedRotator>& f) {
        f("rotationSpeed", &TimedRotator::rotationSpeed)("duration", &TimedRotator::duration);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

// Sets the render queue of its renderer's shared materials (every object using them is affected).
class RenderQueueSetter : public engine::MonoBehaviour {
public:
    int renderQueue = 2000;
    std::vector<int> perMaterialQueues;

    void Apply();

    static void DescribeFields(engine::Fields<RenderQueueSetter>& f) {
        f("renderQueue", &RenderQueueSetter::renderQueue)("perMaterialQueues", &RenderQueueSetter::perMaterialQueues);
    }

protected:
    void Start() override { Apply(); }
};

}  // namespace orvane
