/*
 * Adapts an effect once in Start and afterwards watches isActive for changes. Awake gathers the
 * renderers, lights, particle systems and audio sources that the fade and the restore later work
 * on. When isActive is cleared, Update starts the FadeOut coroutine, which lowers alphas,
 * intensities and volumes in small equal steps; when it is set again, Restore runs at once. The
 * adaptations in Start search the hierarchy themselves instead of using the gathered lists.
 */
#include "rendering/effects/EffectSettings.h"

#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/DepthDecalSwitch.h"
#include "rendering/effects/LightIntensityCurve.h"
#include "rendering/effects/ParticleLights.h"
#include "rendering/effects/ParticleScaling.h"
#include "rendering/effects/PhysicsProjectile.h"
#include "rendering/effects/RaycastImpactSpawner.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Projector.h"

namespace orvane {

namespace {
// Renderers on particle objects are left out of the alpha fade and restore; their systems are
// stopped instead.
bool OnParticleObject(const engine::Renderer& renderer) {
    return static_cast<bool>(renderer.GetComponent<engine::ParticleSystem>());
}
}  // namespace

EffectSettings::EffectSettings()
    : fadeColorProperties{std::string(ColorHelper::ColorPropertyNames[0]), std::string(ColorHelper::ColorPropertyNames[1]),
                          std::string(ColorHelper::ColorPropertyNames[6])} {}

void EffectSettings::Awake() {
    // Starting equal means Update reacts only to later changes, so an effect that begins with
    // isActive clear does not fade.
    wasActive = isActive;
    CacheComponents();
}

// The lists are snapshots: children added later are not faded unless this runs again. Passing true
// includes inactive children, which the audio search leaves out.
void EffectSettings::CacheComponents() {
    renderers = GetComponentsInChildren<engine::Renderer>(true);
    skinnedRenderers = GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    lights = GetComponentsInChildren<engine::Light>(true);
    particleSystems = GetComponentsInChildren<engine::ParticleSystem>(true);
    audioSources = GetComponentsInChildren<engine::AudioSource>();
}

void EffectSettings::Start() {
    if (particleScale < 0.99f) ScaleParticles(particleScale);
    if (useCustomColor) ApplyHue();
    if (disableDecalDepth) DisableDecalDepth();
    // Leaves Start altogether, so any step that must run on every platform belongs above this
    // line.
    if (keepShadowsUnlessMobile && !IsMobilePlatform()) return;
    DisableShadows();
}

void EffectSettings::ScaleParticles(float factor) {
    for (const auto& ps : GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps) particle_scaling::ScaleCountsAndRates(*ps, factor);
}

void EffectSettings::ApplyHue() {
    // Only the hue of the chosen colour is used; its brightness, saturation and alpha have no
    // influence.
    const float hue = ColorHelper::ColorToHsb(color).h;
    ColorHelper::ChangeHue(gameObject().get(), hue);
    // ChangeHue does not cover these two, so the hue is handed to the first projectile and the
    // first spawner found.
    if (auto projectile = GetComponentInChildren<PhysicsProjectile>()) projectile->hue = hue;
    if (auto spawner = GetComponentInChildren<RaycastImpactSpawner>()) spawner->hue = hue;
}

void EffectSettings::DisableDecalDepth() {
    // DepthDecalSwitch reads this flag in its Start, so the change affects only switches that have
    // not started yet.
    for (const auto& decal : GetComponentsInChildren<DepthDecalSwitch>())
        if (decal) decal->useDepthTexture = false;
}

void EffectSettings::DisableShadows() {
    for (const auto& light : GetComponentsInChildren<engine::Light>()) {
        if (!light) continue;
        if (auto curve = light->GetComponent<LightIntensityCurve>()) curve->useShadows = false;
        light->set_shadows(engine::LightShadows::None);
    }
    for (const auto& particleLights : GetComponentsInChildren<ParticleLights>())
        if (particleLights) particleLights->shadows = false;
}

bool EffectSettings::IsMobilePlatform() { return engine::Application::isMobilePlatform(); }

EffectSettings::FadeOutRoutine EffectSettings::FadeOut() {
    fadeStartTime = engine::Time::time();
    // With fadeOutTime 1.5 each step is 0.0333 / 1.5 = 0.0222, and 45 steps of 1/30 s add up to 1.
    // A fadeOutTime of 0 never enters the loop, which also keeps Step from dividing by zero.
    while (fadeOutTime > engine::Time::time() - fadeStartTime) {
        FadeStep();
        co_yield engine::WaitForSeconds(1.0f / 30.0f);
    }
}

void EffectSettings::FadeMaterial(engine::Material* material, float alpha) {
    if (!material) return;
    for (const std::string& name : fadeColorProperties) {
        if (!material->HasProperty(name)) continue;
        engine::Color c = material->GetColor(name);
        // Comparing with -0.5 leaves 0 usable as a real alpha, while the -1 passed by FadeStep
        // selects the gradual drop.
        c.a = alpha > -0.5f ? alpha : c.a - Step();
        material->SetColor(name, c);
    }
}

void EffectSettings::FadeStep() {
    for (const auto& renderer : renderers) {
        if (!renderer || OnParticleObject(*renderer)) continue;
        for (engine::Material* m : renderer->materials()) FadeMaterial(m, -1.0f);
    }
    for (const auto& renderer : skinnedRenderers) {
        if (!renderer) continue;
        for (engine::Material* m : renderer->materials()) FadeMaterial(m, -1.0f);
    }
    for (const auto& light : lights)
        if (light) light->set_intensity(light->intensity() - Step());
    // Particles have no alpha step here; stopping the system ends the emission.
    for (const auto& ps : particleSystems)
        if (ps && !ps->isStopped()) ps->Stop();
    for (const auto& source : audioSources)
        if (source) source->set_volume(source->volume() - Step());
}

void EffectSettings::Restore() {
    for (const auto& projector : GetComponentsInChildren<engine::Projector>()) {
        if (!projector) continue;
        auto go = projector->gameObject();
        // Toggling the object makes the enable handlers on it run again.
        go->SetActive(false);
        go->SetActive(true);
    }
    for (const auto& renderer : renderers) {
        if (!renderer || OnParticleObject(*renderer)) continue;
        // A fixed alpha of 1 rather than a step, so one call is enough however far the fade had
        // come.
        for (engine::Material* m : renderer->materials()) FadeMaterial(m, 1.0f);
    }
    for (const auto& source : audioSources)
        if (source) source->set_volume(1.0f);
}

void EffectSettings::Update() {
    if (isActive == wasActive) return;
    // Updated before acting, so each change of isActive triggers one restore or one fade, not one
    // per frame.
    wasActive = isActive;
    if (isActive) Restore();
    else StartCoroutine(FadeOut());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectSettings, EffectSettings)
