/*
 * Checks four components: one pulls particles to a target, one winds them into a helix, one turns
 * its object and one sets the render queues of materials. The particle tests use Moved, whose
 * Start() places particles at exact positions and then pauses the system, so what Now() reports
 * after a frame comes from the component and not from the simulation. The other tests build a
 * plain object and step the player directly.
 */
#include "rendering/effects/MotionComponents.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvane {
namespace motion_components_test {

using namespace engine;

// A paused world-space system holding the given particles, with one more component of type T.
template <class T>
struct Moved {
    Ref<GameObject> go = GameObject::Create("Fx");
    Ref<ParticleSystem> ps;
    Ref<T> component;
    explicit Moved(Vector3 at = Vector3::zero()) {
        go->transform()->set_position(at);
        // Kept off until Start(), so a test can set the component's target or material before it
        // wakes.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->emission().set_rateOverTime(0.0f);
        // Now() reads into a buffer of the same size, so the two numbers belong together and a
        // test can place at most four particles.
        ps->main().set_maxParticles(4);
        // Positions can be compared as world positions, even when the object does not stand at the
        // origin.
        ps->main().set_simulationSpace(ParticleSystemSimulationSpace::World);
        component = go->AddComponent<T>();
    }
    ~Moved() { Object::DestroyImmediate(go.get()); }
    void Start(const std::vector<Vector3>& at) {
        // Activation comes first, so the components are awake when the particles are put in; the
        // pause at the end then holds them where they were placed.
        go->SetActive(true);
        std::vector<Particle> particles;
        for (const Vector3& p : at) {
            Particle particle;
            particle.set_position(p);
            particle.set_startLifetime(100.0f);
            particle.set_remainingLifetime(100.0f);
            particles.push_back(particle);
        }
        ps->SetParticles(particles);
        ps->Pause();
    }
    std::vector<Particle> Now() const {
        std::vector<Particle> out(4);
        // GetParticles returns how many it wrote. Cutting the buffer to that count lets the tests
        // check the size.
        out.resize(static_cast<size_t>(ps->GetParticles(out)));
        return out;
    }
};

TEST(ParticleAttractor, PullsTowardsTheTargetStopsWithinTheStopDistanceAndLeavesOneOnIt) {
    Player::SetFrameStep(0.25);
    auto goal = GameObject::Create("Goal");
    goal->transform()->set_position({0, 0, 1});
    // A stop distance of -1 never holds a particle back. With 0.5, the first particle is only 1 -
    // 0.6 = 0.4 from the goal and has to stay at rest.
    for (const float stop : {-1.0f, 0.5f}) {
        Moved<ParticleAttractor> m;
        m.component->target = goal->transform();
        m.component->speed = 2.0f;
        m.component->stopDistance = stop;
        m.Start({{0, 0, 0.6f}, {0, 0, 1}});
        Player::Step();
        const auto now = m.Now();
        ASSERT_EQ(now.size(), 2u);
        const Vector3 want = stop > 0 ? Vector3::zero() : Vector3(0, 0, 0.5f);  // 0.25 s × 2 towards +z
        EXPECT_LT(Vector3::Distance(now[0].velocity(), want), 1e-5f) << stop;
        EXPECT_EQ(now[1].velocity(), Vector3::zero()) << "on the target: no direction";
    }
    Object::DestroyImmediate(goal.get());
}

TEST(HelixMotion, WindsParticlesByHeightAndLeavesOneAtTheObjectsHeightOnTheAxis) {
    Moved<HelixMotion> m({0, 2, 0});
    auto material = Object::New<Material>();
    material->SetColor(HelixMotion::HelixColorProperty, Color(0.5f, 1.0f, 0.0f, 1.0f));
    m.component->material = material;
    // The first particle is at the object's height of 2, the second one unit above it. Their x and
    // z have no part in the expected results, since the helix replaces them.
    m.Start({{3, 2, 5}, {7, 3, 7}});
    Player::Step();
    const auto now = m.Now();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_LT(Vector3::Distance(now[0].position(), Vector3(0, 2, 0)), 1e-6f) << "radius 0";
    // The height 3 times the red channel 0.5 gives 1.5 radians. That puts x at about 0.997 and z,
    // nearly a quarter turn ahead, at about 0.071.
    const float phase = 3.0f * 0.5f;  // no spin: b = 0
    EXPECT_LT(Vector3::Distance(now[1].position(), Vector3(std::sin(phase), 3, std::sin(phase + 1.57075f))), 1e-5f);
}

TEST(HelixMotion, AMaterialWithoutTheColourLogsItsName) {
    Moved<HelixMotion> m;
    auto material = Object::New<Material>();
    material->set_name("Plain");
    m.component->material = material;
    m.Start({{0, 1, 0}});
    Player::Step();
    // No property was found, so the id stays at -1, and the frame still completes.
    EXPECT_EQ(m.component->propertyId, -1);
    EXPECT_TRUE(Debug::Contains(LogType::Log, std::string("Plain") + HelixMotion::MissingPropertyMessage));
}

TEST(TimedRotator, SpinsForItsDurationOrEndlesslyAndRestartsFromItsRecordedRotation) {
    Player::SetFrameStep(0.25);
    struct Case {
        float duration;
        float wantAfterTwoSeconds;  // degrees about z at 90 a second
    };
    // A duration of 1 ends the turn at 90 degrees, while 0 sets no limit, so two seconds give 180.
    for (const Case c : {Case{1.0f, 90.0f}, Case{0.0f, 180.0f}}) {
        auto go = GameObject::Create("Spinner");
        // A start other than zero tells a return to the recorded rotation from a reset to none.
        go->transform()->set_rotation(Quaternion::Euler(0, 0, 10));
        auto rotator = go->AddComponent<TimedRotator>();
        rotator->rotationSpeed = {0, 0, 90};
        rotator->duration = c.duration;
        Player::Step(8);
        EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 0, 10 + c.wantAfterTwoSeconds)), 0.0f,
                    1e-2f)
            << c.duration;
        go->SetActive(false);
        go->SetActive(true);
        // Checked before another frame runs: enabling alone must bring the rotation back.
        EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 0, 10)), 0.0f, 1e-3f);
        Player::Step();
        // 10 + 90 × 0.25 = 32.5. In the case with a limit this also shows that the used-up
        // duration begins anew.
        EXPECT_NEAR(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, 0, 32.5f)), 0.0f, 1e-2f);
        Object::DestroyImmediate(go.get());
    }
}

TEST(RenderQueueSetter, SetsTheFirstMaterialAndThenEachListedOne) {
    struct Case {
        std::vector<int> perMaterial;
        int wantFirst, wantSecond;
    };
    // With an empty list only the first material gets 2500 and the second keeps 1000. A list takes
    // precedence over that value, and its third entry, 3200, has no material to go to.
    for (const Case& c : {Case{{}, 2500, 1000}, Case{{3000, 3100, 3200}, 3000, 3100}}) {
        auto first = Object::New<Material>();
        auto second = Object::New<Material>();
        first->set_renderQueue(1000);
        second->set_renderQueue(1000);
        auto go = GameObject::Create("Quad");
        auto renderer = go->AddComponent<MeshRenderer>();
        // The queues are written to these shared materials themselves, so the test can read the
        // result through its own references.
        renderer->set_sharedMaterials({first.get(), second.get()});
        auto setter = go->AddComponent<RenderQueueSetter>();
        setter->renderQueue = 2500;
        setter->perMaterialQueues = c.perMaterial;
        Player::Step();
        EXPECT_EQ(first->renderQueue(), c.wantFirst);
        EXPECT_EQ(second->renderQueue(), c.wantSecond);
        Object::DestroyImmediate(go.get());
    }
}

}  // namespace motion_components_test
}  // namespace orvane
