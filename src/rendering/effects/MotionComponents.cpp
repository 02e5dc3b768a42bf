#include "rendering/effects/MotionComponents.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace orvane {

using engine::Vector3;

void ParticleAttractor::Start() { particleSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleAttractor::Update() {
    if (!particleSystem) return;
    const auto max = static_cast<size_t>(particleSystem->main().maxParticles());
    if (particles.size() < max) particles.resize(max);
    const int32_t n = particleSystem->GetParticles(particles);
    const float step = engine::Time::deltaTime() * speed;
    Vector3 goal = Vector3::zero();
    const auto space = particleSystem->main().simulationSpace();
    if (target && space == engine::ParticleSystemSimulationSpace::Local)
        goal = transform()->InverseTransformPoint(target->position());
    else if (target && space == engine::ParticleSystemSimulationSpace::World)
        goal = target->position();
    for (int32_t i = 0; i < n; ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        const Vector3 to = goal - p.position();
        const float distance = to.magnitude();
        const Vector3 direction = distance > 0.00001f ? to / distance : Vector3::zero();
        if (stopDistance > 0.0f && target && Vector3::Distance(p.position(), target->position()) < stopDistance)
            p.set_velocity(Vector3::zero());
        else
            p.set_velocity(p.velocity() + direction * step);
    }
    particleSystem->SetParticles(particles, n);
}

void HelixMotion::Start() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    light = GetComponent<engine::Light>();
    if (particleSystem) particles.resize(static_cast<size_t>(particleSystem->main().maxParticles()));
    if (!material) return;
    if (material->HasProperty(HelixColorProperty))
        propertyId = engine::Shader::PropertyToID(HelixColorProperty);
    else
        engine::Debug::Log(material->name() + MissingPropertyMessage);
    if (propertyId != -1) helixColor = material->GetColor(propertyId);
}

void HelixMotion::Update() {
    if (propertyId != -1 && material) helixColor = material->GetColor(propertyId);
    const float r = helixColor.r, g = helixColor.g, b = helixColor.b;
    const float now = engine::Time::time();
    if (particleSystem) {
        const int32_t n = particleSystem->GetParticles(particles);
        const float baseY = transform()->position().y;
        for (int32_t i = 0; i < n; ++i) {
            engine::Particle& p = particles[static_cast<size_t>(i)];
            const float y = p.position().y;
            const float radius = (y - baseY) * g;
            const float phase = y * r + now * b;
            p.set_position({std::sin(phase) * radius, y, std::sin(phase + 1.57075f) * radius});
        }
        particleSystem->SetParticles(particles, n);
    }
    if (light) {
        const float y = transform()->localPosition().y;
        const float radius = y * g;
        const float phase = y * r + now * b;
        transform()->set_localPosition({std::sin(phase) * radius, y, std::sin(phase + 1.57075f) * radius});
    }
}

void TimedRotator::Start() {
    cachedTransform = transform();
    initialRotation = cachedTransform->rotation();
}

void TimedRotator::OnEnable() {
    elapsed = 0.0f;
    if (cachedTransform) cachedTransform->set_rotation(initialRotation);
}

void TimedRotator::Update() {
    if (!cachedTransform) return;
    if (duration > 0.0001f && elapsed >= duration) return;
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    cachedTransform->Rotate(rotationSpeed * dt, engine::Space::Self);
}

void RenderQueueSetter::Apply() {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const std::vector<engine::Material*> shared = renderer->sharedMaterials();
    shared.front()->set_renderQueue(renderQueue);
    for (size_t i = 0; i < perMaterialQueues.size() && i < shared.size(); ++i)
        if (shared[i]) shared[i]->set_renderQueue(perMaterialQueues[i]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleAttractor, ParticleAttractor)
ENGINE_REGISTER_TYPE_NAMED(orvane::HelixMotion, HelixMotion)
ENGINE_REGISTER_TYPE_NAMED(orvane::TimedRotator, TimedRotator)
ENGINE_REGISTER_TYPE_NAMED(orvane::RenderQueueSetter, RenderQueueSetter)
