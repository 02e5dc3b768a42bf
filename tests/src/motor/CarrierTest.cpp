/*
 * Checks the loop that pushes a motor character out of static colliders and carries it along on a
 * moving platform. Scenes are built from boxes and a Walker, and time advances through
 * Player::Step once UseFixedSteps has made one frame equal one physics step. Two tests judge the
 * loop by where the body ends up, one advances a CarrierDriver by hand, and the last counts
 * scheduler coroutines while the switches, the component and the object go on and off.
 */
#include <gtest/gtest.h>

#include "MotorFixture.h"
#include "motor/CarrierDriver.h"

#include <cmath>
#include <variant>

using namespace motortest;

namespace {

// A kinematic platform that moves and turns at fixed rates in every physics step.
class PlatformMover : public MonoBehaviour {
public:
    Vector3 velocity;
    float degreesPerSecond = 0;
    void FixedUpdate() override {
        auto rb = GetComponent<Rigidbody>();
        const float dt = Time::deltaTime();
        rb->MovePosition(rb->position() + velocity * dt);
        // The turn is multiplied on the right, so it is a yaw about the platform's own axis: 90
        // degrees per second gives 1.8 degrees in a step of 0.02 s.
        rb->MoveRotation(rb->rotation() * Quaternion::Euler(0, degreesPerSecond * dt, 0));
    }
};

Ref<PlatformMover> MakePlatform(const Vector3& velocity, float degreesPerSecond) {
    // One unit thick and centred at -0.5, so the top lies at y = 0, the height of the character's
    // feet.
    auto box = MakeBox("Platform", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    auto rb = box->gameObject()->AddComponent<Rigidbody>();
    rb->set_isKinematic(true);
    auto mover = box->gameObject()->AddComponent<PlatformMover>();
    mover->velocity = velocity;
    mover->degreesPerSecond = degreesPerSecond;
    return mover;
}

}  // namespace

TEST(CarrierDriver, PushesTheBodyOutOfStaticCollidersOnly) {
    UseFixedSteps();
    struct Case {
        bool withBody;
        float pushed;  // how far the character moves along -x
    };
    for (const Case c : {Case{false, 0.2f}, Case{true, 0.0f}}) {
        Walker<> w(Vector3::zero(), false);
        w.motor->SetResolveOverlaps(true);
        w.motor->SetFrozen(true, true);  // held kinematic: only the loop moves it
        // A wall reaching 0.2 into the capsule from +x.
        auto wall = MakeBox("Wall", Vector3(0.3f + 0.5f, 1, 0), Vector3(1, 4, 4));
        // The wall starts at x = 0.8 - 0.5 = 0.3 and the capsule reaches 0.5, hence the push of
        // 0.2. With a rigid body, even a kinematic one, the wall no longer counts as static and
        // the character stays put.
        if (c.withBody) wall->gameObject()->AddComponent<Rigidbody>()->set_isKinematic(true);
        Player::Step(2);
        EXPECT_NEAR(w.Position().x, -c.pushed, 0.01f) << c.withBody;
        EXPECT_NEAR(w.Position().y, 0.0f, 1e-4f);
        for (auto& o : {w.go, wall->gameObject()}) Object::DestroyImmediate(o.get());
    }
}

TEST(CarrierDriver, CarriesTheCharacterOnAMovingTurningPlatform) {
    UseFixedSteps();
    struct Case {
        Vector3 velocity;
        float degreesPerSecond;
    };
    for (const Case c : {Case{Vector3(1.5f, 0, 0), 0}, Case{Vector3::zero(), 90}, Case{Vector3(0, 0, 1), 45}}) {
        auto platform = MakePlatform(c.velocity, c.degreesPerSecond);
        const Vector3 start(2, 0, 0);
        // Taken before any step, in the platform's own space, so that the same point can be turned
        // back into world space after the ride.
        const Vector3 onPlatform = platform->transform()->InverseTransformPoint(start);
        Walker<> w(start);
        w.motor->SetFollowCarriers(true);
        Player::Step(50);  // one second
        ASSERT_TRUE(w.motor->IsGrounded());
        EXPECT_TRUE(w.motor->IsOnCarrier());
        const Transform& deck = *platform->transform();
        EXPECT_NEAR(Vector3::Distance(deck.position(), Vector3(0, -0.5f, 0) + c.velocity), 0.0f, 0.05f);
        // Still on the point of the platform it started on, turned as far as the platform.
        const Vector3 expected = deck.TransformPoint(onPlatform);
        // In the 90 degree case the start point (2, 0, 0) swings to about (0, 0, -2), so a
        // character that merely stayed in place would fail here.
        EXPECT_NEAR(w.Position().x, expected.x, 0.1f) << c.degreesPerSecond;
        EXPECT_NEAR(w.Position().z, expected.z, 0.1f) << c.degreesPerSecond;
        EXPECT_NEAR(w.Position().y, 0.0f, 0.02f);
        EXPECT_NEAR(Mathf::DeltaAngle(deck.eulerAngles().y, w.go->transform()->eulerAngles().y), 0.0f, 2.0f)
            << "turned with the carrier";
        for (auto& o : {w.go, platform->gameObject()}) Object::DestroyImmediate(o.get());
    }
}

TEST(CarrierDriver, YieldsOneWaitForEveryPhysicsStepAndCannotBeReset) {
    UseFixedSteps();
    Walker<> w(Vector3(0, 5, 0), false);
    CarrierDriver driver(w.motor);
    EXPECT_EQ(driver.State(), 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.MoveNext());
        EXPECT_TRUE(std::holds_alternative<WaitForFixedUpdate>(driver.Current()));
        EXPECT_EQ(driver.State(), 1);
    }
    EXPECT_THROW(driver.Reset(), NotSupportedException);
}

TEST(CarrierDriver, RunsOnlyWhileEnabledActiveAndSwitchedOn) {
    UseFixedSteps();
    Walker<> w(Vector3(0, 5, 0), false);
    // Later counts are compared with this one, so coroutines that were already running do not
    // disturb the test.
    const size_t idle = CoroutineScheduler::RunningCount();
    RigidMoverBody& motor = *w.motor;
    EXPECT_FALSE(motor.IsCarrierDriverRunning());
    motor.SetFollowCarriers(true);
    EXPECT_TRUE(motor.IsCarrierDriverRunning());
    motor.SetResolveOverlaps(true);
    Player::Step(5);
    EXPECT_EQ(CoroutineScheduler::RunningCount(), idle + 1) << "one loop, kept across steps";
    motor.SetFollowCarriers(false);
    EXPECT_TRUE(motor.IsCarrierDriverRunning()) << "one switch still on";
    motor.set_enabled(false);
    EXPECT_FALSE(motor.IsCarrierDriverRunning());
    motor.set_enabled(true);
    EXPECT_TRUE(motor.IsCarrierDriverRunning());
    w.go->SetActive(false);
    EXPECT_FALSE(motor.IsCarrierDriverRunning());
    w.go->SetActive(true);
    motor.SetResolveOverlaps(false);
    EXPECT_FALSE(motor.IsCarrierDriverRunning());
    Player::Step();
    EXPECT_EQ(CoroutineScheduler::RunningCount(), idle);
}
