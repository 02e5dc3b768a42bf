/*
 * Pairs lights with particles purely by buffer index. Awake sizes the particle buffer and the
 * light pool from the same capped limit, and Update copies the state of particle j to light j. A
 * light therefore belongs to a slot, not to a particular particle.
 */
#include "rendering/effects/ParticleLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace orvane {

void ParticleLights::Awake() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!particleSystem) return;
    auto main = particleSystem->main();
    // The system's own limit is lowered: with maxLights 10, a limit of 1000 becomes 10, while a
    // limit of 5 stays and gives 5 lights.
    if (maxLights < main.maxParticles()) main.set_maxParticles(maxLights);
    const auto count = static_cast<size_t>(main.maxParticles());
    particles.assign(count, {});
    localSpace = main.simulationSpace() == engine::ParticleSystemSimulationSpace::Local;
    // Must run before the pool is built, since the new lights carry the same name and flag and
    // would be destroyed too.
    DropCopiedLights();
    lights.clear();
    lights.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto go = engine::GameObject::Create(std::string(ParticleLightName) + std::to_string(i));
        go->set_hideFlags(engine::HideFlags::DontSave);
        auto light = go->AddComponent<engine::Light>();
        go->transform()->SetParent(transform().get(), true);
        light->set_intensity(0.0f);
        light->set_shadows(ShadowMode());
        lights.push_back(light);
    }
}

void ParticleLights::DropCopiedLights() {
    // Children are collected first and destroyed afterwards, because destroying them during the
    // walk would shift the child indices.
    std::vector<engine::Ref<engine::GameObject>> copies;
    const engine::Ref<engine::Transform> self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        const engine::Ref<engine::GameObject> child = self->GetChild(i)->gameObject();
        if (child->hideFlags() == engine::HideFlags::DontSave && child->name().starts_with(ParticleLightName))
            copies.push_back(child);
    }
    for (const auto& copy : copies) engine::Object::DestroyImmediate(copy);
}

void ParticleLights::Update() {
    if (!particleSystem) return;
    const int32_t count = particleSystem->GetParticles(particles);
    const auto live = static_cast<size_t>(count);
    for (size_t j = 0; j < live && j < lights.size(); ++j) {
        const engine::Ref<engine::Light>& light = lights[j];
        // A light destroyed elsewhere is not replaced; its slot stays dark.
        if (!light) continue;
        const engine::ParticleSystem::Particle& p = particles[j];
        light->gameObject()->SetActive(true);
        light->transform()->set_position(localSpace ? particleSystem->transform()->TransformPoint(p.position())
                                                    : p.position());
        const engine::Color32 c = particleSystem->GetParticleCurrentColor(p);
        light->set_color(engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
        light->set_range(particleSystem->GetParticleCurrentSize(p));
        light->set_intensity(c.a / 255.0f * intensityMultiplier);
        light->set_shadows(ShadowMode());
        // With a multiplier of 1, alpha 2 gives 0.0078 and switches the light off, while alpha 3
        // gives 0.0118 and keeps it on.
        if (light->intensity() < 0.01f) light->gameObject()->SetActive(false);
    }
    for (size_t i = live; i < lights.size(); ++i)
        if (lights[i]) lights[i]->gameObject()->SetActive(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleLights, ParticleLights)
