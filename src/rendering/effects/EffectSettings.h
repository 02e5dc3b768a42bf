#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <string>
#include <vector>

namespace orvane {

// Sits on the root of a visual effect. At start it adapts the effect (fewer particles, another hue,
// no depth texture, no light shadows); clearing isActive fades the effect out, setting it again
// brings alphas and volumes back. It also carries the tuning of projectile effects.
class EffectSettings : public engine::MonoBehaviour {
public:
    // The fade's coroutine: resumable, not resettable.
    using FadeOutRoutine = engine::Coroutine;

    // Factor for particle counts and emission rates; applied at start when below 0.99.
    float particleScale = 1.0f;
    // When set, shadows are switched off only on mobile platforms; when clear, always.
    bool keepShadowsUnlessMobile = false;
    bool disableDecalDepth = true;
    bool useCustomColor = false;
    // The colour whose hue the effect takes when useCustomColor is set.
    engine::Color color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // Visibility switch: off fades out, on restores.
    bool isActive = true;
    float fadeOutTime = 1.5f;
    // Projectile tuning.
    bool useCollider = true;
    // Travel limit; 0 or less means none.
    float maxDistance = -1.0f;
    float mass = 1.0f;
    float speed = 10.0f;
    float drag = 0.1f;
    bool useGravity = true;

    bool wasActive = true;
    float fadeStartTime = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedRenderers;
    std::vector<engine::Ref<engine::Light>> lights;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::array<std::string, 3> fadeColorProperties;

    EffectSettings();

    void CacheComponents();
    void ScaleParticles(float factor);
    void ApplyHue();
    void DisableDecalDepth();
    void DisableShadows();
    static bool IsMobilePlatform();
    FadeOutRoutine FadeOut();
    // Alpha above -0.5 replaces the alpha of the fade colours; otherwise they drop by one fade step.
    void FadeMaterial(engine::Material* material, float alpha);
    void FadeStep();
    void Restore();

    static void DescribeFields(engine::Fields<EffectSettings>& f) {
        using C = EffectSettings;
        f("particleScale", &C::particleScale)("keepShadowsUnlessMobile", &C::keepShadowsUnlessMobile)(
            "disableDecalDepth", &C::disableDecalDepth)("useCustomColor", &C::useCustomColor)("color", &C::color)(
            "isActive", &C::isActive)("fadeOutTime", &C::fadeOutTime)("useCollider", &C::useCollider)(
            "maxDistance", &C::maxDistance)("mass", &C::mass)("speed", &C::speed)("drag", &C::drag)(
            "useGravity", &C::useGravity);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // What alphas, intensities and volumes drop by every 1/30 s, so the fade adds up to about 1.
    float Step() const { return (1.0f / 30.0f) / fadeOutTime; }
};

}  // namespace orvane
