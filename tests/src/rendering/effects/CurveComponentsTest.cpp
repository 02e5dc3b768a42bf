/*
 * Lets curves drive a light, a sound, wind, an object's scale, material values and particle
 * settings, and compares the results with values worked out by hand. Objects are built inactive,
 * given their fields and then activated, so what awake and enable write can be read before a frame
 * runs; the steps after that advance curve time by a quarter second each. Several tests switch a
 * component off and on again, because an enable must restart its curve from time 0. The step
 * length and the time scale are global, so a test sets them for itself or puts them back.
 */
#include "rendering/effects/AudioVolumeCurve.h"
#include "rendering/effects/LightIntensityCurve.h"
#include "rendering/effects/ParticleCollisionTimer.h"
#include "rendering/effects/ParticleGravityCurve.h"
#include "rendering/effects/ScaleCurve.h"
#include "rendering/effects/ShaderColorGradient.h"
#include "rendering/effects/ShaderFloatCurve.h"
#include "rendering/effects/WindStrengthCurve.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/WindZone.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvane {
namespace curve_components_test {

using namespace engine;

// Frames of a quarter second, so curve times fall on exact quarters.
constexpr double Quarter = 0.25;

// An inactive object: components added to it wake when it is activated, after their fields are set.
Ref<GameObject> Dormant(const char* name) {
    // Sets the global frame length as well, so a test has to create its object here before it
    // steps.
    Player::SetFrameStep(Quarter);
    auto go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

// A light driven by a straight curve from 0.5 to 1 with multiplier 2.
struct LightRig {
    // Members are initialised in the order of declaration, so the object has to come before the
    // components added to it.
    Ref<GameObject> go = Dormant("Flash");
    Ref<Light> light = go->AddComponent<Light>();
    Ref<LightIntensityCurve> curve = go->AddComponent<LightIntensityCurve>();
    explicit LightRig(bool loop = false) {
        curve->curve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
        curve->multiplier = 2.0f;
        curve->loop = loop;
        go->SetActive(true);
    }
    // Intensity after each of n frames.
    std::vector<float> Run(int frames) {
        // Quarters and the values built from them are exact in binary, which is why the callers
        // can compare with plain equality.
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Player::Step();
            seen.push_back(light->intensity());
        }
        return seen;
    }
};

TEST(CurveComponents, TheLightFollowsTheCurveFromEachEnableAndHoldsItsLastValue) {
    LightRig rig;
    EXPECT_FLOAT_EQ(rig.light->intensity(), 0.5f);  // awake: the curve's start, without the multiplier
    // After one frame curve time is 0.25, so 0.5 + 0.5 * 0.25 = 0.625, doubled to 1.25. The end is
    // reached in the fourth frame, and nothing changes after that.
    EXPECT_EQ(rig.Run(6), (std::vector<float>{1.25f, 1.5f, 1.75f, 2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(rig.curve->isPlaying);

    // A re-enable part-way restarts from curve time 0.
    LightRig again;
    again.Run(2);
    // The intensity stands at 1.5 here. A curve that went on from there would give 1.75 next, and
    // not 1.25.
    again.curve->set_enabled(false);
    again.curve->set_enabled(true);
    EXPECT_EQ(again.Run(2), (std::vector<float>{1.25f, 1.5f}));
}

TEST(CurveComponents, ALoopingCurveWritesTheEndThenStartsOverOnTheNextFrame) {
    LightRig rig(true);
    // The fourth frame writes the end value 2 and resets the clock. The fifth is then a quarter
    // second into the new round, so the start value of 1 never shows up again.
    EXPECT_EQ(rig.Run(6), (std::vector<float>{1.25f, 1.5f, 1.75f, 2.0f, 1.25f, 1.5f}));
    EXPECT_TRUE(rig.curve->isPlaying);
}

TEST(CurveComponents, TheLightCurveForcesItsShadowModeEveryPlayingFrame) {
    LightRig rig(true);
    rig.curve->useShadows = true;
    rig.Run(1);
    EXPECT_EQ(rig.light->shadows(), LightShadows::Soft);
    // A change from outside lasts until the next update, which overwrites it.
    rig.light->set_shadows(LightShadows::Hard);
    rig.Run(1);
    EXPECT_EQ(rig.light->shadows(), LightShadows::Soft);
    // Off means no shadows at all; the mode the light had before is not brought back.
    rig.curve->useShadows = false;
    rig.Run(1);
    EXPECT_EQ(rig.light->shadows(), LightShadows::None);
}

TEST(CurveComponents, AZeroDurationWritesTheEndValueInsteadOfNaN) {
    // With the clock stopped, the update runs at the enable's time: 0 seconds into 0 seconds.
    auto go = Dormant("Instant");
    auto renderer = go->AddComponent<MeshRenderer>();
    auto shader = go->AddComponent<ShaderFloatCurve>();
    shader->duration = 0.0f;
    auto light = go->AddComponent<Light>();
    auto flash = go->AddComponent<LightIntensityCurve>();
    flash->duration = 0.0f;
    flash->multiplier = 3.0f;
    go->SetActive(true);
    // Stopped after the activation, so the following update sees an elapsed time of 0. Dividing
    // that by the zero duration would give NaN.
    Time::set_timeScale(0.0f);
    Player::Step();
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FALSE(std::isnan(block.GetFloat("_Cutout")));
    EXPECT_FLOAT_EQ(block.GetFloat("_Cutout"), 1.0f);
    // The end value 1 times the multiplier 3.
    EXPECT_FLOAT_EQ(light->intensity(), 3.0f);
    EXPECT_FALSE(shader->isPlaying);
    // The time scale is global. The checks above are EXPECTs, so this line is reached even when
    // one of them fails.
    Time::set_timeScale(1.0f);
}

TEST(CurveComponents, VolumeScalesFromTheVolumeAtAwakeAndWindIsNegated) {
    auto go = Dormant("Whoosh");
    auto source = go->AddComponent<AudioSource>();
    source->set_playOnAwake(false);
    source->set_volume(0.8f);
    auto volume = go->AddComponent<AudioVolumeCurve>();
    auto wind = go->AddComponent<WindZone>();
    auto windCurve = go->AddComponent<WindStrengthCurve>();
    windCurve->curve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    windCurve->multiplier = 3.0f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);  // the default curve starts silent
    // The volume has to be stored before the silent start is written; taken afterwards it would be
    // 0, and the sound would stay mute.
    EXPECT_FLOAT_EQ(volume->initialVolume, 0.8f);
    EXPECT_FLOAT_EQ(wind->windMain(), -0.5f);   // awake: without the multiplier

    Player::Step(2);  // half-way: the eased curve is at 0.5
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    // Halfway the curve is at 0.75, times 3 is 2.25, and the sign is turned. The volume beside it
    // is 0.8 * 0.5.
    EXPECT_FLOAT_EQ(wind->windMain(), -2.25f);
    Player::Step(2);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_FLOAT_EQ(wind->windMain(), -3.0f);
}

TEST(CurveComponents, ScaleStaysZeroUntilTheFirstUpdateAfterAwakeAndEachEnable) {
    auto go = Dormant("Ring");
    go->transform()->set_localScale(Vector3(2, 4, 6));
    auto projector = go->AddComponent<Projector>();
    auto scale = go->AddComponent<ScaleCurve>();
    scale->curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    scale->multiplier = 0.5f;
    go->SetActive(true);
    // Awake has stored (2, 4, 6) and then written zero, so the object doesn't show at full size
    // before its first update.
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    Player::Step(2);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 1, 1.5f));
    // The projector gets curve times multiplier, 0.5 * 0.5, without the object's scale. The scale
    // above is the same 0.25 times (2, 4, 6).
    EXPECT_FLOAT_EQ(projector->orthographicSize(), 0.25f);

    scale->set_enabled(false);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 1, 1.5f));  // a disable leaves the value
    scale->set_enabled(true);
    EXPECT_EQ(go->transform()->localScale(), Vector3::zero());
    Player::Step(4);
    // At the end the factor is 0.5, giving half of (2, 4, 6). Based on the scale before the
    // re-enable, (0.5, 1, 1.5), the result would be (0.25, 0.5, 0.75).
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 2, 3));  // the scale at awake, not the last one
}

TEST(CurveComponents, ShaderValuesGoToThePropertyBlock) {
    auto go = Dormant("Glow");
    auto renderer = go->AddComponent<MeshRenderer>();
    auto material = Object::New<Material>();
    material->SetColor("_TintColor", Color(1, 0, 0, 0.5f));
    renderer->set_sharedMaterial(material.get());
    auto cutout = go->AddComponent<ShaderFloatCurve>();
    cutout->curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    cutout->multiplier = 4.0f;
    auto tint = go->AddComponent<ShaderColorGradient>();
    Gradient fade;
    fade.SetKeys({{Color::white(), 0.0f}, {Color(0.5f, 0.5f, 0.5f, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    tint->gradient = fade;
    go->SetActive(true);

    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    // The multiplier already applies here, 1 * 4, unlike the value the light curve writes at
    // awake.
    EXPECT_FLOAT_EQ(block.GetFloat("_Cutout"), 4.0f);  // enable writes the curve's start
    EXPECT_EQ(block.GetColor("_TintColor"), Color(1, 0, 0, 0.5f));
    Player::Step(2);
    // The block is a copy, so it has to be fetched again to see what the frames wrote.
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_Cutout"), 2.0f);
    // Halfway the gradient is 0.75 grey with alpha 0.5. Multiplied by the material's (1, 0, 0,
    // 0.5) that gives (0.75, 0, 0, 0.25).
    EXPECT_EQ(block.GetColor("_TintColor"), Color(0.75f, 0, 0, 0.25f));  // no hue: colours as they are
    EXPECT_EQ(material->GetColor("_TintColor"), Color(1, 0, 0, 0.5f));   // the shared material is untouched
}

TEST(CurveComponents, AHueOfOneHalfTurnsARedMaterialCyanAndKeepsIt) {
    auto go = Dormant("Tinted");
    auto renderer = go->AddComponent<MeshRenderer>();
    auto material = Object::New<Material>();
    material->SetColor("_TintColor", Color(1, 0, 0, 1));
    renderer->set_sharedMaterial(material.get());
    auto tint = go->AddComponent<ShaderColorGradient>();
    tint->hue = 0.5f;
    go->SetActive(true);
    MaterialPropertyBlock block;
    // The repeated check shows that the hue is absolute. Added to the colour of the frame before,
    // half a turn would bring red back in the second frame.
    for (int frame = 0; frame < 6; ++frame) {  // past the end, too
        Player::Step();
        renderer->GetPropertyBlock(block);
        const Color c = block.GetColor("_TintColor");
        EXPECT_NEAR(c.r, 0.0f, 1e-6f);
        EXPECT_NEAR(c.g, 1.0f, 1e-6f);
        EXPECT_NEAR(c.b, 1.0f, 1e-6f);
    }
    EXPECT_FALSE(tint->isPlaying);
}

TEST(CurveComponents, GravityIsRestoredOnEnableAndStopsChangingAfterItsDuration) {
    auto go = Dormant("Dust");
    auto ps = go->AddComponent<ParticleSystem>();
    ps->main().set_gravityModifier(MinMaxCurve(0.5f, 0.75f));
    auto gravity = go->AddComponent<ParticleGravityCurve>();
    gravity->curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    gravity->duration = 1.0f;
    gravity->minMultiplier = 2.0f;
    gravity->maxMultiplier = 4.0f;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMin(), 0.5f);
    Player::Step(3);
    // Elapsed time is 0.75, so the two constants are 0.75 * 2 and 0.75 * 4.
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMin(), 1.5f);
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMax(), 3.0f);
    EXPECT_EQ(ps->main().gravityModifier().mode(), ParticleSystemCurveMode::TwoConstants);
    // Unlike the light, gravity never gets the curve's end value: at exactly 1.0 the update has
    // stopped writing, so the last value before it stays.
    Player::Step(3);  // elapsed 1.0 and later: nothing is written
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMin(), 1.5f);

    gravity->set_enabled(false);
    gravity->set_enabled(true);
    // The authored pair was stored and is written back, so the next round does not start from the
    // leftover 1.5 and 3.
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMin(), 0.5f);
    EXPECT_FLOAT_EQ(ps->main().gravityModifier().constantMax(), 0.75f);
}

TEST(CurveComponents, CollisionIsOnFromEachEnableUntilTheDurationHasPassed) {
    auto go = Dormant("Shards");
    auto ps = go->AddComponent<ParticleSystem>();
    auto timer = go->AddComponent<ParticleCollisionTimer>();
    timer->duration = 0.5f;
    go->SetActive(true);
    EXPECT_TRUE(ps->collision().enabled());
    Player::Step();
    EXPECT_TRUE(ps->collision().enabled());
    // Elapsed time now equals the duration of 0.5, and that is already enough to switch collision
    // off.
    Player::Step();
    EXPECT_FALSE(ps->collision().enabled());
    timer->set_enabled(false);
    timer->set_enabled(true);
    EXPECT_TRUE(ps->collision().enabled());
}

}  // namespace curve_components_test
}  // namespace orvane
