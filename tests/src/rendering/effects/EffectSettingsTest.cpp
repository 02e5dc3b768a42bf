/*
 * Checks how EffectSettings prepares an effect when it starts, then fades it out and restores it
 * as isActive is switched. Each test builds an Effect under an inactive root, so its fields can be
 * changed first; Activate() wakes everything together, and Player::Step() runs the frames in which
 * the settings act. The expectations then read the state of the lights, sound, particles and
 * materials. The frame step and the mobile flag are set by static calls and do not belong to one
 * Effect, so a test that changes them affects whatever runs next.
 */
#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/DepthDecalSwitch.h"
#include "rendering/effects/EffectSettings.h"
#include "rendering/effects/LightIntensityCurve.h"
#include "rendering/effects/ParticleLights.h"
#include "rendering/effects/PhysicsProjectile.h"
#include "rendering/effects/RaycastImpactSpawner.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace orvane {
namespace effect_settings_test {

using namespace engine;

// An effect root with a mesh, a burst of particles that also has a renderer, a light with a curve,
// particle lights, a sound and a decal; the settings are added last and wake when the root is activated.
struct Effect {
    Ref<GameObject> root;
    Ref<Material> meshMaterial;
    Ref<Material> particleMaterial;
    Ref<MeshRenderer> mesh;
    Ref<MeshRenderer> particleMesh;
    Ref<ParticleSystem> particles;
    Ref<Light> light;
    Ref<LightIntensityCurve> lightCurve;
    Ref<ParticleLights> particleLights;
    Ref<AudioSource> sound;
    Ref<DepthDecalSwitch> decal;
    Ref<EffectSettings> settings;

    // The parent is set before a component is added. Under the still inactive root the component
    // does not wake yet, so its fields can be filled in first.
    Ref<GameObject> Child(const std::string& name) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        return go;
    }

    Effect() {
        root = GameObject::Create("Effect");
        // Everything below is added while the root is off. Without this, the components would wake
        // as they are added, before a test has chosen its settings.
        root->SetActive(false);
        meshMaterial = Object::New<Material>();
        meshMaterial->SetColor("_TintColor", Color(1, 0, 0, 1));
        meshMaterial->SetColor("_BaseColor", Color(1, 1, 1, 1));
        meshMaterial->SetColor("_EmissionColor", Color(1, 1, 1, 1));  // not one of the fade colours
        mesh = Child("Mesh")->AddComponent<MeshRenderer>();
        mesh->set_sharedMaterial(meshMaterial.get());

        auto sparks = Child("Sparks");
        particles = sparks->AddComponent<ParticleSystem>();
        // An odd limit shows how the scaled count is rounded: 101 × 0.5 = 50.5, and the scaling
        // test expects 50.
        particles->main().set_maxParticles(101);
        // Two different constants, so that a test can see both ends of the range being scaled.
        particles->emission().set_rateOverTime(MinMaxCurve(4.0f, 20.0f));
        particles->emission().SetBursts(std::vector<ParticleSystem::Burst>{{0.0f, 30}});
        particleMaterial = Object::New<Material>();
        particleMaterial->SetColor("_TintColor", Color(1, 1, 1, 1));
        particleMesh = sparks->AddComponent<MeshRenderer>();
        particleMesh->set_sharedMaterial(particleMaterial.get());
        auto glints = Child("Glints");
        glints->AddComponent<ParticleSystem>();
        particleLights = glints->AddComponent<ParticleLights>();
        // Switched on here and on the lamp's curve, so that the tests can see the settings take
        // the shadows away.
        particleLights->shadows = true;

        auto lamp = Child("Lamp");
        light = lamp->AddComponent<Light>();
        light->set_shadows(LightShadows::Soft);
        lightCurve = lamp->AddComponent<LightIntensityCurve>();
        // A flat curve, so the lamp's brightness does not depend on the moment it is sampled. The
        // fade test relies on it standing at 1 when the fade begins.
        lightCurve->curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        lightCurve->useShadows = true;
        lightCurve->loop = true;

        auto speaker = Child("Speaker");
        sound = speaker->AddComponent<AudioSource>();
        sound->set_playOnAwake(false);

        decal = Child("Decal")->AddComponent<DepthDecalSwitch>();
        settings = root->AddComponent<EffectSettings>();
    }

    void Activate() { root->SetActive(true); }
};

// Frames a hair longer than 1/30 s, so each resumption of the fade falls on a frame of its own.
constexpr double FadeFrame = 0.034;

TEST(EffectSettings, ParticlesAreScaledOnlyBelow099) {
    Effect kept;
    // The limit itself is not below the limit, so nothing is scaled. If it were, 101 × 0.99 =
    // 99.99 would leave a maximum of 99 or 100 instead of 101.
    kept.settings->particleScale = 0.99f;
    kept.Activate();
    Player::Step();
    EXPECT_EQ(kept.particles->main().maxParticles(), 101);
    EXPECT_FLOAT_EQ(kept.particles->emission().rateOverTime().constantMax(), 20.0f);

    Effect halved;
    halved.settings->particleScale = 0.5f;
    halved.Activate();
    Player::Step();
    EXPECT_EQ(halved.particles->main().maxParticles(), 50);
    // Both ends of the rate shrink by the same factor: 4 to 2 and 20 to 10.
    EXPECT_FLOAT_EQ(halved.particles->emission().rateOverTime().constantMin(), 2.0f);
    EXPECT_FLOAT_EQ(halved.particles->emission().rateOverTime().constantMax(), 10.0f);
    EXPECT_EQ(halved.particles->emission().GetBurst(0).minCount(), 30);  // bursts are the scaler's alone
}

TEST(EffectSettings, StartTakesTheDepthTextureAndTheShadowsAwayAndCurveLightsKeepNone) {
    Effect fx;
    fx.Activate();
    Player::Step();
    EXPECT_FALSE(fx.decal->useDepthTexture);
    EXPECT_FALSE(fx.lightCurve->useShadows);
    EXPECT_FALSE(fx.particleLights->shadows);
    // Extra frames give the curve the chance to write to its light again, so a shadow setting that
    // held for the first frame only would be caught.
    Player::Step(3);
    EXPECT_EQ(fx.light->shadows(), LightShadows::None);  // the curve no longer switches them back on
    for (const auto& pooled : fx.particleLights->lights) EXPECT_EQ(pooled->shadows(), LightShadows::None);
}

TEST(EffectSettings, KeepingShadowsUnlessMobileKeepsThemOnTheDesktopOnly) {
    Effect desktop;
    desktop.settings->keepShadowsUnlessMobile = true;
    desktop.Activate();
    Player::Step();
    // Confirms that the half above really ran as a desktop, and not under a flag left on earlier.
    EXPECT_FALSE(EffectSettings::IsMobilePlatform());
    EXPECT_TRUE(desktop.lightCurve->useShadows);
    EXPECT_TRUE(desktop.particleLights->shadows);
    EXPECT_EQ(desktop.light->shadows(), LightShadows::Soft);
    EXPECT_FALSE(desktop.decal->useDepthTexture);  // the steps before the shadow rule still run

    // Set before the second effect is activated, because the shadow rule is applied when the
    // effect starts.
    Application::SetMobilePlatform(true);
    Effect mobile;
    mobile.settings->keepShadowsUnlessMobile = true;
    mobile.Activate();
    Player::Step();
    EXPECT_FALSE(mobile.lightCurve->useShadows);
    EXPECT_EQ(mobile.light->shadows(), LightShadows::None);
    // The expectations above do not end the test when they fail, so this line is still reached and
    // later tests do not run as mobile.
    Application::SetMobilePlatform(false);
}

TEST(EffectSettings, ACustomColourRecoloursTheEffectAtStart) {
    Effect fx;
    fx.settings->useCustomColor = true;
    // Green at half brightness: hue 120 of 360 degrees, or 1/3, and brightness 0.5. The mesh's
    // tint is pure red with brightness 1, so a result with hue 1/3 and green at 1 shows that only
    // the hue was taken over.
    fx.settings->color = Color(0, 0.5f, 0, 1);
    fx.Activate();
    Player::Step();
    const Color tint = fx.mesh->material()->GetColor("_TintColor");
    EXPECT_NEAR(ColorHelper::ColorToHsb(tint).h, 1.0f / 3, 1e-5f);
    EXPECT_NEAR(tint.g, 1.0f, 1e-5f);  // the material's own brightness, not the colour's
}

TEST(EffectSettings, TheCustomHueReachesTheFirstActiveProjectileAndBeam) {
    Effect fx;
    fx.settings->useCustomColor = true;
    // Pure blue has a hue of 240 of 360 degrees, the 2/3 expected below.
    fx.settings->color = Color(0, 0, 1, 1);
    auto spare = fx.Child("SpareBeam");
    auto spareBeam = spare->AddComponent<RaycastImpactSpawner>();
    // Created before the other beam and switched off by itself, so activating the root leaves it
    // inactive. A search that ignored the active state would meet it first.
    spare->SetActive(false);
    auto beam = fx.Child("Beam")->AddComponent<RaycastImpactSpawner>();
    auto bolt = fx.Child("Bolt")->AddComponent<PhysicsProjectile>();
    fx.Activate();
    Player::Step();
    EXPECT_NEAR(bolt->hue, 2.0f / 3, 1e-6f);
    EXPECT_NEAR(beam->hue, 2.0f / 3, 1e-6f);
    EXPECT_EQ(spareBeam->hue, -1.0f) << "an inactive spawner is passed over";
}

TEST(EffectSettings, AFadeOutReachesAboutZeroInItsTimeAndStepsAtOnce) {
    Player::SetFrameStep(FadeFrame);
    Effect fx;
    fx.Activate();
    // The effect starts with isActive still on, so the change below is seen as a switch and not as
    // the starting state.
    Player::Step();
    fx.lightCurve->set_enabled(false);  // the curve would relight the lamp every frame
    // The fade moves on once every 1/30 s and lasts 1.5 s, so each step takes 1/45, about 0.022,
    // off a starting value of 1.
    const float step = (1.0f / 30.0f) / 1.5f;
    fx.settings->isActive = false;
    Player::Step();  // the update sees the switch: the first step happens at once
    // The fade works on the renderer's own material. It is kept here so that the later checks
    // follow the same object.
    Material* own = fx.mesh->material();
    EXPECT_NEAR(own->GetColor("_TintColor").a, 1.0f - step, 1e-5f);
    EXPECT_NEAR(own->GetColor("_BaseColor").a, 1.0f - step, 1e-5f);
    EXPECT_NEAR(fx.sound->volume(), 1.0f - step, 1e-5f);
    EXPECT_NEAR(fx.light->intensity(), 1.0f - step, 1e-5f);
    EXPECT_TRUE(fx.particles->isPlaying());
    EXPECT_FALSE(fx.particles->isEmitting());  // stopped: no new particles, the live ones run out
    const auto& calls = ParticleSystem::Recorded();
    // Glints has a particle system too, so the object's name is matched as well as the operation.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const ParticleSystemCall& c) {
        return c.operation == "Stop" && c.objectName == "Sparks";
    }));

    Player::Step(50);  // 1.7 s: 45 steps in the fade's 1.5 s
    EXPECT_NEAR(own->GetColor("_TintColor").a, 0.0f, 1e-4f);
    EXPECT_NEAR(own->GetColor("_BaseColor").a, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(own->GetColor("_EmissionColor").a, 1.0f);
    EXPECT_NEAR(fx.sound->volume(), 0.0f, 1e-4f);
    EXPECT_NEAR(fx.light->intensity(), 0.0f, 1e-4f);
    // The particle object's renderer keeps its alpha.
    EXPECT_FLOAT_EQ(fx.particleMesh->sharedMaterial()->GetColor("_TintColor").a, 1.0f);
    // No material instance exists for this renderer, so the fade passed it over entirely and did
    // not merely write the old alpha back.
    EXPECT_FALSE(fx.particleMesh->hasInstanceMaterials());

    // The fade ran for its time and no longer.
    const float alpha = own->GetColor("_TintColor").a;
    // About another second. One more step would move the alpha by 0.022, so an unchanged value
    // shows that the fade has ended.
    Player::Step(30);
    EXPECT_FLOAT_EQ(own->GetColor("_TintColor").a, alpha);
}

// Fades an effect out completely and then sets isActive again. Colours and sound return in a
// single frame and not by a fade in, while the lamp and the particle system stay as the fade left
// them.
TEST(EffectSettings, ARestoreBringsBackAlphasAndVolumesButLeavesLightsDark) {
    Player::SetFrameStep(FadeFrame);
    Effect fx;
    auto beam = fx.Child("Beam");
    auto projector = beam->AddComponent<Projector>();
    // This curve shares the projector's object. It has run out by the end of the fade, 50 × 0.034
    // = 1.7 s, so if it plays again later, it was restarted.
    auto restarted = beam->AddComponent<LightIntensityCurve>();
    fx.Activate();
    Player::Step();
    fx.lightCurve->set_enabled(false);
    fx.settings->isActive = false;
    Player::Step(50);
    EXPECT_FALSE(restarted->isPlaying);
    // Forty-five float subtractions may leave a tiny remainder instead of exact zero, so the
    // reached value is kept and compared after the restore.
    const float dark = fx.light->intensity();
    EXPECT_LT(dark, 1e-4f);

    fx.settings->isActive = true;
    Player::Step();
    Material* own = fx.mesh->material();
    EXPECT_FLOAT_EQ(own->GetColor("_TintColor").a, 1.0f);
    EXPECT_FLOAT_EQ(own->GetColor("_BaseColor").a, 1.0f);
    EXPECT_FLOAT_EQ(fx.sound->volume(), 1.0f);
    EXPECT_FLOAT_EQ(fx.light->intensity(), dark);
    EXPECT_FALSE(fx.particles->isEmitting());
    EXPECT_TRUE(restarted->isPlaying);  // the projector's object was switched off and on
    EXPECT_TRUE(beam->activeSelf());
    // The reference still resolves: the projector was kept through the fade and not destroyed.
    EXPECT_TRUE(projector);
}

}  // namespace effect_settings_test
}  // namespace orvane
