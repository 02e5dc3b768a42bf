/*
 * Checks when and how strongly turbulence noise displaces particles that nothing else moves. The
 * particles are updated in two halves that take turns, and with two particles each half is a
 * single one, so a test can tell from the positions which half had its turn. The vertical sync
 * count sets the pace of the updates, and the tests choose it before they activate the object.
 * Expected pushes come from the same noise formula, evaluated at the starting positions.
 */
#include "rendering/effects/ParticleTurbulence.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace particle_turbulence_test {

using namespace engine;

// A paused system (nothing moves but the turbulence) with noise along x only, amplitude 4, and a noise
// offset that stays at zero, so a displacement depends only on the particle's position and time.
struct Shaken : ::testing::Test {
    Ref<GameObject> go;
    Ref<ParticleSystem> ps;
    Ref<ParticleTurbulence> turbulence;

    void SetUp() override {
        // Two of these frames make 1/80 s, the time between updates without vertical sync.
        Player::SetFrameStep(1.0 / 160.0);
        go = GameObject::Create("Smoke");
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->emission().set_rateOverTime(0.0f);
        ps->main().set_maxParticles(16);
        turbulence = go->AddComponent<ParticleTurbulence>();
        // With amplitude only along x, y and z never change. PushX reads only those two, so it
        // stays right for a particle that has already been pushed.
        turbulence->amplitude = Vector3(4, 0, 0);
        turbulence->scrollSpeed = Vector3(0, 0, 0);
    }
    void TearDown() override {
        // The sync count is a global setting and would carry over into later tests.
        QualitySettings::set_vSyncCount(1);
        Object::DestroyImmediate(go.get());
    }

    // Activates first and then writes the particles, so calling it again after a disable also puts
    // them back at their starting places. By default 100 of 100 s remain, which is age 0.
    void Start(const std::vector<Vector3>& at, float remaining = 100.0f) {
        go->SetActive(true);
        std::vector<Particle> particles;
        for (const Vector3& p : at) {
            Particle particle;
            particle.set_position(p);
            particle.set_startLifetime(100.0f);
            particle.set_remainingLifetime(remaining);
            particles.push_back(particle);
        }
        ps->SetParticles(particles);
        ps->Pause();
    }
    std::vector<Particle> Now() const {
        // Sized for the system's maximum of 16 particles and then cut to the number reported. A
        // larger maximum in SetUp needs a larger buffer here. The result is a copy; changes count
        // only after SetParticles.
        std::vector<Particle> out(16);
        out.resize(static_cast<size_t>(ps->GetParticles(out)));
        return out;
    }
};

// The x push of one update on a particle at p, frequency 1, offset 0: (noise(z, y) * 2 - 1) * 4 * m * w.
float PushX(Vector3 p, float m, float weight) {
    return (Mathf::PerlinNoise(p.z, p.y) * 2.0f - 1.0f) * 4.0f * m * weight;
}

const std::vector<Vector3> TwoParticles = {{0.2f, 0.3f, 0.7f}, {1.4f, 2.6f, 0.45f}};

TEST_F(Shaken, WithoutVerticalSyncItUpdatesEightyTimesASecondOneHalfAtATimeWithDoubleWeight) {
    QualitySettings::set_vSyncCount(0);
    Start(TwoParticles);
    // With a push of zero the first comparison below would hold even if nothing had moved.
    ASSERT_NE(PushX(TwoParticles[0], 1.0f, 1.0f), 0.0f);
    Player::Step();  // the first frame only gathers its time
    EXPECT_FLOAT_EQ(Now()[0].position().x, TwoParticles[0].x);
    Player::Step();
    // The update carries the pending frame: it moves by two frames' time, at the weight of two slices.
    EXPECT_NEAR(Now()[0].position().x, TwoParticles[0].x + PushX(TwoParticles[0], 2.0f / 160.0f, 2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(Now()[1].position().x, TwoParticles[1].x);
    // The next two frames belong to the other half, with the same time and weight.
    Player::Step(2);
    EXPECT_NEAR(Now()[1].position().x, TwoParticles[1].x + PushX(TwoParticles[1], 2.0f / 160.0f, 2.0f), 1e-5f);

    // Over one second: one update every other frame, each moving one particle.
    int updates = 0;
    // The snapshot is renewed every frame, so each displacement is counted once, in the frame in
    // which it happens.
    std::vector<Particle> before = Now();
    for (int frame = 0; frame < 160; ++frame) {
        Player::Step();
        const std::vector<Particle> after = Now();
        int moved = 0;
        for (size_t i = 0; i < after.size(); ++i) moved += after[i].position().x != before[i].position().x;
        EXPECT_LE(moved, 1);
        updates += moved;
        before = after;
    }
    EXPECT_EQ(updates, 80);
}

TEST_F(Shaken, AVerticalSyncAboveTwoNeverDisturbsTheParticles) {
    for (const int vsync : {3, 4}) {
        QualitySettings::set_vSyncCount(vsync);
        Start(TwoParticles);
        Player::Step(20);
        EXPECT_FLOAT_EQ(Now()[0].position().x, TwoParticles[0].x) << vsync;
        EXPECT_FLOAT_EQ(Now()[1].position().x, TwoParticles[1].x) << vsync;
        go->SetActive(false);
    }
}

TEST_F(Shaken, AWeakParticleCallsOffItsSliceUntilItIsStrongAgain) {
    QualitySettings::set_vSyncCount(2);  // every frame
    turbulence->useLifetimeCurve = true;
    turbulence->lifetimeCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);  // weight 1 - age
    turbulence->threshold = 0.5f;
    Start(TwoParticles);
    // Taken before anything has moved, so this copy also serves below to restore the lifetime
    // without shifting a position.
    std::vector<Particle> particles = Now();
    particles[0].set_remainingLifetime(10.0f);  // age 0.9: weight 0.1
    ps->SetParticles(particles);
    // Three frames are three chances to update. The weight of 0.1 is under the threshold of 0.5
    // each time, so the turn stays with the first half and the second is held up too.
    Player::Step(3);
    EXPECT_FLOAT_EQ(Now()[0].position().x, TwoParticles[0].x);
    EXPECT_FLOAT_EQ(Now()[1].position().x, TwoParticles[1].x) << "the other slice waits its turn";
    EXPECT_EQ(turbulence->sliceIndex, 0);

    // Back at age 0 the weight is 1. The first half moves in the next frame and the second in the
    // one after.
    particles[0].set_remainingLifetime(100.0f);
    ps->SetParticles(particles);
    Player::Step();
    EXPECT_NE(Now()[0].position().x, TwoParticles[0].x);
    EXPECT_FLOAT_EQ(Now()[1].position().x, TwoParticles[1].x);
    Player::Step();
    EXPECT_NE(Now()[1].position().x, TwoParticles[1].x);
}

TEST_F(Shaken, NothingMovesBeforeTheStartDelayAfterEachEnable) {
    QualitySettings::set_vSyncCount(2);
    Player::SetFrameStep(0.25);
    turbulence->startDelay = 1.0f;
    for (int round = 0; round < 2; ++round) {
        Start(TwoParticles);
        // Three frames of 0.25 s make 0.75 s, short of the delay; the fourth reaches 1 s. The
        // second round shows that the count begins again with each enable.
        Player::Step(3);
        EXPECT_FLOAT_EQ(Now()[0].position().x, TwoParticles[0].x) << round;
        EXPECT_FLOAT_EQ(Now()[1].position().x, TwoParticles[1].x) << round;
        Player::Step();  // one second: one of the halves moves
        EXPECT_TRUE(Now()[0].position().x != TwoParticles[0].x || Now()[1].position().x != TwoParticles[1].x) << round;
        go->SetActive(false);
    }
}

TEST_F(Shaken, SpeedScaledModeOnlySteersAParticleAtRest) {
    QualitySettings::set_vSyncCount(2);
    turbulence->target = TurbulenceTarget::SpeedScaled;
    turbulence->addedForce = Vector3(0, 1, 0);
    Start(TwoParticles);
    Player::Step();
    const Particle p = Now()[0];
    EXPECT_FLOAT_EQ(p.position().x, TwoParticles[0].x);
    // Noise along x alone leaves a direction of plus or minus x, so only the sign of the push
    // matters here, not its size.
    const float direction = PushX(TwoParticles[0], 1.0f, 1.0f) > 0 ? 1.0f : -1.0f;
    EXPECT_NEAR(p.velocity().x, 0.15f * direction, 1e-6f);
    // The added force arrives whole after a single frame of 1/160 s, so it is not scaled by the
    // frame time.
    EXPECT_NEAR(p.velocity().y, 1.0f, 1e-6f);
    EXPECT_NEAR(p.velocity().z, 0.0f, 1e-6f);
}

}  // namespace particle_turbulence_test
}  // namespace orvane
