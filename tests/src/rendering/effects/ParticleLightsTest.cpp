/*
 * Checks a component that lights each live particle from a pool of point lights built when its
 * object wakes. LitSystem activates the object only after maxLights is set, because the pool's
 * size and the particle limit come from it at that moment. Tests then place particles by hand and
 * run a frame, in which light i takes its place, colour, range and brightness from particle i, and
 * Lit() tells which lights are on.
 */
#include "rendering/effects/ParticleLights.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace particle_lights_test {

using namespace engine;

// A playing system at (5, 0, 0) that emits nothing by itself; tests place its particles.
struct LitSystem {
    Ref<GameObject> go;
    Ref<ParticleSystem> ps;
    Ref<ParticleLights> lights;

    explicit LitSystem(int32_t maxLights = 10) {
        go = GameObject::Create("Sparks");
        go->SetActive(false);
        // Away from the origin, so a position left in local space would show up as wrong.
        go->transform()->set_position(Vector3(5, 0, 0));
        ps = go->AddComponent<ParticleSystem>();
        ps->emission().set_rateOverTime(0.0f);
        ps->main().set_startSpeed(0.0f);
        lights = go->AddComponent<ParticleLights>();
        lights->maxLights = maxLights;
        lights->intensityMultiplier = 2.0f;
        go->SetActive(true);
    }

    // Replaces the system's particles. Each begins with its whole lifetime ahead, and the default
    // of 10 s keeps them alive through the few frames a test runs.
    void Place(const std::vector<std::pair<Vector3, Color32>>& at, float lifetime = 10.0f) {
        std::vector<Particle> particles;
        for (const auto& [position, colour] : at) {
            Particle p;
            p.set_position(position);
            p.set_startColor(colour);
            p.set_startSize(0.5f);
            p.set_startLifetime(lifetime);
            p.set_remainingLifetime(lifetime);
            particles.push_back(p);
        }
        ps->SetParticles(particles);
    }

    // Follows the order of the pool, so entry i answers for particle i.
    std::vector<bool> Lit() const {
        std::vector<bool> on;
        for (const auto& l : lights->lights) on.push_back(l->gameObject()->activeSelf());
        return on;
    }
};

TEST(ParticleLights, AwakeCapsTheParticleLimitAndBuildsOneDarkLightPerParticle) {
    LitSystem fx;
    EXPECT_EQ(fx.ps->main().maxParticles(), 10);  // from the default 1000
    ASSERT_EQ(fx.lights->lights.size(), 10u);
    EXPECT_EQ(fx.lights->particles.size(), 10u);
    for (size_t i = 0; i < fx.lights->lights.size(); ++i) {
        const Ref<Light>& light = fx.lights->lights[i];
        EXPECT_EQ(light->gameObject()->name(), std::string(ParticleLights::ParticleLightName) + std::to_string(i));
        // The lights are made at run time and must not be written into a saved scene.
        EXPECT_EQ(light->gameObject()->hideFlags(), HideFlags::DontSave);
        EXPECT_EQ(light->transform()->parentPtr(), fx.go->transform().get());
        EXPECT_EQ(light->type(), LightType::Point);
        EXPECT_FLOAT_EQ(light->intensity(), 0.0f);
        EXPECT_EQ(light->shadows(), LightShadows::None);
    }

    // A second size shows that the particle limit and the pool both follow maxLights.
    LitSystem few(3);
    EXPECT_EQ(few.ps->main().maxParticles(), 3);
    EXPECT_EQ(few.lights->lights.size(), 3u);
}

// A copy of a lit effect (an effect pool clones a playing instance) brings the original's light
// objects along; the copy's own pool replaces them, so none stays lit where the original's particle was.
TEST(ParticleLights, ACopyOfALitSystemKeepsOnlyItsOwnLights) {
    LitSystem fx(3);
    fx.Place({{Vector3(1, 0, 0), Color32(255, 255, 255, 255)}});
    Player::Step();
    // The original has to be lit before it is copied, or the copy would have no lit light to bring
    // along.
    ASSERT_TRUE(fx.lights->lights[0]->gameObject()->activeSelf());

    Ref<GameObject> copy = Object::Instantiate(fx.go);
    // The frame lets removed objects go before the children are counted. If the copied lights
    // stayed, there would be 3 of them beside the copy's own 3.
    Player::Step();
    int lightObjects = 0;
    for (int i = 0; i < copy->transform()->childCount(); ++i)
        lightObjects += copy->transform()->GetChild(i)->gameObject()->GetComponent<Light>() ? 1 : 0;
    EXPECT_EQ(lightObjects, 3);
    const Ref<ParticleLights> copied = copy->GetComponent<ParticleLights>();
    // The copy's list must refer to lights under the copy, not to those of the original.
    for (const Ref<Light>& light : copied->lights) EXPECT_EQ(light->transform()->parentPtr(), copy->transform().get());
}

TEST(ParticleLights, EachParticleGetsALightExceptFaintOnes) {
    LitSystem fx;
    // Changed after the pool was built without shadows, so the lights have to pick it up while
    // they are updated.
    fx.lights->shadows = true;
    // Alpha 2 of 255 gives 0.0157 at multiplier 2, alpha 1 only 0.0078: below 0.01, no light.
    fx.Place({{Vector3(1, 0, 0), Color32(255, 128, 0, 255)},
              {Vector3(0, 2, 0), Color32(0, 0, 255, 1)},
              {Vector3(0, 0, 3), Color32(0, 255, 0, 2)}});
    Player::Step();

    // The faint particle leaves its own light off; the next particle does not move up into the gap
    // but keeps light 2.
    EXPECT_EQ(fx.Lit(), (std::vector<bool>{true, false, true, false, false, false, false, false, false, false}));
    const Ref<Light>& first = fx.lights->lights[0];
    EXPECT_EQ(first->transform()->position(), Vector3(6, 0, 0));  // local space carried to the world
    EXPECT_EQ(first->color(), Color(1.0f, 128 / 255.0f, 0, 1));
    // The range is the particle's size, 0.5 as given in Place().
    EXPECT_FLOAT_EQ(first->range(), 0.5f);
    EXPECT_FLOAT_EQ(first->intensity(), 2.0f);
    EXPECT_EQ(first->shadows(), LightShadows::Soft);
    // Alpha 2/255 times the multiplier 2.
    EXPECT_NEAR(fx.lights->lights[2]->intensity(), 4 / 255.0f, 1e-6f);
    EXPECT_EQ(fx.lights->lights[2]->transform()->position(), Vector3(5, 0, 3));
}

TEST(ParticleLights, EveryLightGoesOutOnceTheStoppedSystemsParticlesDied) {
    LitSystem fx;
    fx.Place({{Vector3::zero(), Color32(255, 255, 255, 255)}, {Vector3::zero(), Color32(255, 255, 255, 255)}}, 0.1f);
    Player::Step();
    const std::vector<bool> lit = fx.Lit();
    EXPECT_TRUE(lit[0]);
    EXPECT_TRUE(lit[1]);
    // Stopping only ends emission. The lights must follow the remaining particles until they die
    // and then go out, though no particle is left to update them from.
    fx.ps->Stop();
    Player::Step(12);
    EXPECT_EQ(fx.ps->particleCount(), 0);
    // The whole pool is compared, so a light left on in a slot past the first two would be noticed
    // too.
    EXPECT_EQ(fx.Lit(), std::vector<bool>(10, false));
}

}  // namespace particle_lights_test
}  // namespace orvane
