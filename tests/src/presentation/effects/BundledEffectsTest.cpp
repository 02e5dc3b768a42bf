// The bundled effect table through the pool: each battle effect plays its prefab's components from
// every spawn, the pool ends it, and an instance made while the first is busy keeps their settings.
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"
#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/EffectSettings.h"
#include "rendering/effects/LightIntensityCurve.h"
#include "rendering/effects/ParticleLights.h"
#include "rendering/effects/ParticleTrailLines.h"
#include "rendering/effects/PhysicsLineTrail.h"
#include "rendering/effects/ScaleCurve.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::bundled_effects_test {

using namespace engine;

namespace {

struct BundledEffects {
    Ref<EffectPool> pool;

    BundledEffects() {
        Player::SetFrameRate(60);
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        pool = EffectPool::Instance();
        pool->LoadAsync();
        Player::Step(3);
    }
    Ref<PooledEffect> Spawn(const std::string& name, Vector3 at = Vector3::zero()) {
        return pool->SpawnDefault(name, at, Vector3::zero(), {}, false);
    }
    template <typename T>
    static Ref<T> Part(const Ref<PooledEffect>& effect, const char* child) {
        Ref<Transform> t = effect->transform()->Find(child);
        return t ? t->gameObject()->GetComponent<T>() : Ref<T>();
    }
    static int ActiveChildren(const Transform& t) {
        int n = 0;
        for (int i = 0; i < t.childCount(); ++i) n += t.GetChild(i)->gameObject()->activeSelf();
        return n;
    }
};

float HueOf(Color c) { return ColorHelper::ColorToHsb(c).h; }

}  // namespace

TEST(BundledEffects, TheDelayedHitAdaptsAtStartAnimatesFromEverySpawnAndClonesWithItsSettings) {
    BundledEffects scene;
    ASSERT_TRUE(scene.pool->IsLoaded());
    for (const char* name : {"HitDelayed", "SwitchFlash", "ProjectileTrail"})
        EXPECT_NE(scene.pool->Find(name), nullptr) << name;

    Ref<PooledEffect> hit = scene.Spawn("HitDelayed");
    ASSERT_TRUE(hit);
    Ref<Light> glow = BundledEffects::Part<Light>(hit, "Glow");
    Ref<Transform> ring = hit->transform()->Find("Ring");
    ASSERT_TRUE(glow && ring);
    EXPECT_EQ(ring->localScale(), Vector3::zero()) << "the ring grows from nothing";
    Player::Step(15);  // a quarter second: the light's peak, the ring still growing

    // Started once: recoloured to the settings' hue, particle counts halved, shadows off.
    const Ref<EffectSettings> settings = hit->gameObject()->GetComponent<EffectSettings>();
    const float hue = HueOf(settings->color);
    EXPECT_NEAR(HueOf(glow->color()), hue, 0.01f);
    EXPECT_NEAR(HueOf(ring->gameObject()->GetComponent<MeshRenderer>()->material()->GetColor("_TintColor")), hue, 0.01f);
    EXPECT_FLOAT_EQ(hit->Root()->emission().rateOverTime().constantMax(), 6.0f);
    EXPECT_EQ(glow->shadows(), LightShadows::None);
    EXPECT_FALSE(BundledEffects::Part<LightIntensityCurve>(hit, "Glow")->useShadows);
    EXPECT_FALSE(hit->gameObject()->GetComponent<ParticleLights>()->shadows);
    EXPECT_NEAR(glow->intensity(), 2.0f, 0.2f);
    // The ring, the glow and the wisps, and a light on each live mote.
    EXPECT_GT(BundledEffects::ActiveChildren(*hit->transform()), 3) << "particle lights follow the motes";

    Player::Step(30);
    EXPECT_NEAR(ring->localScale().x, 1.2f, 0.01f);
    EXPECT_GT(BundledEffects::ActiveChildren(*hit->transform()->Find("Wisps")), 0) << "the wisps draw trail lines";

    // Busy: a second hit clones the first with the content's settings.
    Ref<PooledEffect> second = scene.Spawn("HitDelayed");
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), hit.get());
    EXPECT_EQ(second->gameObject()->GetComponent<EffectSettings>()->color, settings->color);
    EXPECT_FLOAT_EQ(BundledEffects::Part<LightIntensityCurve>(second, "Glow")->multiplier, 2.0f);
    EXPECT_TRUE(BundledEffects::Part<ParticleTrailLines>(second, "Wisps")->material);
    // The copy starts from the prefab, not from the started first: its counts are halved once, not twice.
    Player::Step(1);
    EXPECT_FLOAT_EQ(second->Root()->emission().rateOverTime().constantMax(), 6.0f);
    EXPECT_FLOAT_EQ(hit->Root()->emission().rateOverTime().constantMax(), 6.0f);

    // Ended by the pool (the delayed damage's completion), the next spawn plays from the start.
    hit->Deactivate();
    second->Deactivate();
    Ref<PooledEffect> again = scene.Spawn("HitDelayed");
    ASSERT_EQ(again.get(), hit.get());
    EXPECT_EQ(ring->localScale(), Vector3::zero());
    Player::Step(1);
    EXPECT_LT(glow->intensity(), 0.2f);
}

TEST(BundledEffects, TheSwitchFlashIsEndedByThePoolOnceItsBurstHasRunOut) {
    BundledEffects scene;
    Ref<PooledEffect> flash = scene.Spawn("SwitchFlash");
    ASSERT_TRUE(flash);
    Ref<Light> light = BundledEffects::Part<Light>(flash, "Flash");
    ASSERT_TRUE(light);
    Player::Step(2);
    EXPECT_GT(light->intensity(), 2.0f);
    Player::Step(60);
    EXPECT_FALSE(flash->gameObject()->activeSelf());
    EXPECT_LT(light->intensity(), 0.1f);
    EXPECT_EQ(scene.Spawn("SwitchFlash").get(), flash.get()) << "back in the pool";
}

TEST(BundledEffects, TheProjectileTrailDrawsItsLineBehindTheMovingShot) {
    BundledEffects scene;
    Ref<PooledEffect> shot = scene.Spawn("ProjectileTrail");
    ASSERT_TRUE(shot);
    for (int i = 0; i < 20; ++i) {
        shot->transform()->set_position(Vector3(0.1f * static_cast<float>(i), 1.0f, 0.0f));
        Player::Step();
    }
    const Ref<LineRenderer> line = BundledEffects::Part<LineRenderer>(shot, "Line");
    ASSERT_TRUE(line);
    EXPECT_GT(line->positionCount(), 2);
    Ref<Transform> sparks = shot->transform()->Find("Sparks");
    ASSERT_GT(sparks->childCount(), 0);
    EXPECT_TRUE(sparks->GetChild(0)->gameObject()->GetComponent<PhysicsLineTrail>()) << "a spark's line gets its trail";
}

}  // namespace orvane::bundled_effects_test
