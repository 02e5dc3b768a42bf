/*
 * Drives a motor, its ground probe and a rigid body through fixed frames of 0.02 s and checks the
 * velocity or contact that results. Most tests call the motor by hand: UpdateGrounding refreshes
 * the contact, Move turns a desired velocity into body velocity, and the stick and clamp calls
 * then reshape that velocity. The resting-body test instead lets the driver run inside
 * Player::Step. The body's velocity and the motor's current contact are the shared state, so tests
 * write them directly to set up a case and read them back after one call.
 */
#include <gtest/gtest.h>

#include "MotorFixture.h"

#include <cmath>
#include <limits>

using namespace motortest;

namespace {

// Passed to Move as the speed cap, so that acceleration, friction and gravity show without being
// cut off.
constexpr float kNoCap = std::numeric_limits<float>::max();

// A motor on flat ground, grounded twice so that its previous contact is walkable too; moves are
// then made by hand at a frame time of 0.02 s.
struct GroundedMotor {
    Walker<> w{Vector3::zero(), false};
    GroundedMotor() {
        UseFixedSteps();
        MakeFloor();
        Player::Step();
        bool moved = false;
        w.motor->UpdateGrounding(Vector3::up(), moved);
        w.motor->UpdateGrounding(Vector3::up(), moved);
    }
    void MoveGrounded(const Vector3& desired) {
        w.motor->Move(desired, Vector3::up(), kNoCap, 50, 20, 8, 8, true, true);
    }
};

}  // namespace

TEST(RigidMoverBody, GroundedMovesAccelerateToTheDesiredSpeedAndBrakeWithFriction) {
    GroundedMotor m;
    ASSERT_TRUE(m.w.motor->IsGrounded());
    ASSERT_TRUE(m.w.motor->WasGrounded());
    ASSERT_TRUE(m.w.motor->MovementNormal() == Vector3::up());
    // An acceleration of 50 over 0.02 s adds 1 per move, so 5 is reached on the fifth move; the
    // two repeats after it show that the speed does not overshoot.
    for (float expected : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 5.0f, 5.0f}) {
        m.MoveGrounded(Vector3(5, 0, 0));
        EXPECT_NEAR(m.w.Velocity().x, expected, 1e-4f);
        EXPECT_NEAR(m.w.Velocity().y, 0.0f, 1e-5f) << "no gravity while grounded";
    }
    // Each braking step keeps 0.84 of the speed and then takes 0.4 off.
    for (float expected : {3.8f, 2.792f, 1.9453f, 1.234f}) {
        // The numbers come from the arguments in MoveGrounded: 8 × 0.02 = 0.16 is lost in
        // proportion and 20 × 0.02 = 0.4 as a constant. From 5 that gives 5 × 0.84 - 0.4 = 3.8,
        // then 3.8 × 0.84 - 0.4 = 2.792.
        m.MoveGrounded(Vector3::zero());
        EXPECT_NEAR(m.w.Velocity().x, expected, 1e-3f);
    }
}

TEST(RigidMoverBody, AirborneMovesAddTheMotorsOwnGravityScaledByItsTimeScale) {
    UseFixedSteps();
    Walker<> w(Vector3(0, 10, 0), false);
    Player::Step();
    for (float scale : {1.0f, 0.5f}) {
        w.motor->SetTimeScale(scale);
        w.body->set_velocity(Vector3::zero());
        for (int i = 1; i <= 3; ++i) {
            // The last argument is false here and true in MoveGrounded; with it false, gravity is
            // added. A gravity of 30 over 0.02 s takes 0.6 off per move, or 0.3 at half time
            // scale.
            w.motor->Move(Vector3::zero(), Vector3::up(), kNoCap, 10, 4, 0, 0, true, false);
            EXPECT_NEAR(w.Velocity().y, -0.6f * scale * static_cast<float>(i), 1e-5f) << scale;
        }
    }
    w.motor->SetUseGravity(false);
    w.motor->Move(Vector3::zero(), Vector3::up(), kNoCap, 10, 4, 0, 0, true, false);
    // The body still has the -0.9 left by the three half-scale moves, so an unchanged value proves
    // that this move added no gravity.
    EXPECT_NEAR(w.Velocity().y, -0.3f * 3, 1e-5f) << "gravity off adds nothing";
}

TEST(RigidMoverBody, GroundStickBendsTheVelocityDownKeepingItsSpeed) {
    GroundedMotor m;
    GroundHit& contact = m.w.motor->Current();
    // Current() gives the live contact by reference, so these edits are what ApplyGroundStick
    // sees: a gap of 0.05 under an unsupported contact.
    contact.SetDistance(0.05f);
    contact.SetIsSupported(false);
    m.w.body->set_velocity(Vector3(5, 0, 0));
    m.w.motor->ApplyGroundStick(Vector3::up());
    // The result is (5, -1, 0) scaled back to length 5: the root of 26 is 5.09902, so x is 25 /
    // 5.09902 = 4.9029 and y is -5 / 5.09902 = -0.9806.
    EXPECT_NEAR(m.w.Velocity().x, 4.902903f, 1e-5f);
    EXPECT_NEAR(m.w.Velocity().y, -0.980581f, 1e-5f);
    EXPECT_NEAR(m.w.Velocity().magnitude(), 5.0f, 1e-5f);
    // A touching contact is left alone.
    contact.SetDistance(0.0005f);
    m.w.body->set_velocity(Vector3(5, 0, 0));
    m.w.motor->ApplyGroundStick(Vector3::up());
    EXPECT_TRUE(m.w.Velocity() == Vector3(5, 0, 0));
}

TEST(RigidMoverBody, SpeedCapsCutLateralAndFallingSpeedOnly) {
    GroundedMotor m;
    RigidMoverBody& motor = *m.w.motor;
    // 10.04 is chosen to lie inside the 1% slack of MotorVectorMath::IsLongerThan: its square is
    // 100.8, below 101. A cap tested that way would let it pass.
    m.w.body->set_velocity(Vector3(10.04f, 0, 0));
    motor.ClampLateralSpeed(Vector3::up());
    EXPECT_NEAR(m.w.Velocity().x, 10.0f, 1e-5f) << "no tolerance on the lateral cap";
    m.w.body->set_velocity(Vector3(3, -25, 0));
    motor.ClampVerticalSpeed(Vector3::up(), true);
    EXPECT_FLOAT_EQ(m.w.Velocity().y, -25.0f) << "grounded: no vertical cap";
    motor.ClampVerticalSpeed(Vector3::up(), false);
    EXPECT_FLOAT_EQ(m.w.Velocity().y, -20.0f);
    EXPECT_FLOAT_EQ(m.w.Velocity().x, 3.0f);
    // The vertical cap holds for rising too: 26 upwards comes down to 20.
    m.w.body->set_velocity(Vector3(0, 26, 0));
    motor.ClampVerticalSpeed(Vector3::up(), false);
    EXPECT_FLOAT_EQ(m.w.Velocity().y, 20.0f);
}

TEST(RigidMoverBody, SlidesDownGroundAtOrAboveTheSlopeLimit) {
    GroundedMotor m;
    RigidMoverBody& motor = *m.w.motor;
    motor.SetSlideOnSteepSlopes(true);
    const float a = 40 * Mathf::Deg2Rad;
    // Tilts the contact by hand while the real floor stays flat; no UpdateGrounding may follow, as
    // a new probe could replace this normal.
    motor.Current().SetSurfaceNormal(Vector3(-std::sin(a), std::cos(a), 0));
    // Taking the limit from the measured angle, not from 40, makes the two exactly equal, free of
    // rounding. Equality has to count as too steep.
    motor.SetSlopeLimit(motor.GroundAngle());  // exactly at the limit
    m.w.body->set_velocity(Vector3::zero());
    m.MoveGrounded(Vector3(5, 0, 0));
    EXPECT_TRUE(motor.IsSliding());
    EXPECT_NEAR(m.w.Velocity().y, -30 * 0.02f * 2, 1e-5f) << "gravity twice over, no input";
    EXPECT_FLOAT_EQ(m.w.Velocity().x, 0.0f);
    EXPECT_FALSE(motor.IsWithinSlopeLimit());
    motor.SetSlopeLimit(motor.GroundAngle() + 1);
    EXPECT_TRUE(motor.IsWithinSlopeLimit());
}

TEST(RigidMoverBody, ForcedUngroundingSkipsProbingUntilTheTimerHasRunOut) {
    for (float seconds : {0.1f, 0.0f}) {
        GroundedMotor m;
        RigidMoverBody& motor = *m.w.motor;
        ASSERT_TRUE(motor.IsGrounded());
        motor.ForceUngrounded(seconds);
        EXPECT_FLOAT_EQ(m.w.probe->ProbeDistance(), 0.01f);
        // The step that clears the flag, then one step per 0.02 s while the timer is above 0.
        int skipped = 0;
        // Repeats the subtraction in floats instead of dividing, so that rounding near zero gives
        // the same count as a timer counted down this way. For 0 s the body runs once, so even a
        // zero duration skips one step.
        for (float t = seconds;;) {
            ++skipped;
            t -= kStep;
            if (!(t > 0)) break;
        }
        bool moved = false;
        for (int i = 0; i < skipped; ++i) {
            motor.UpdateGrounding(Vector3::up(), moved);
            EXPECT_FALSE(motor.IsGrounded()) << seconds << " step " << i;
            EXPECT_FLOAT_EQ(m.w.probe->ProbeDistance(), 0.01f);
        }
        motor.UpdateGrounding(Vector3::up(), moved);
        EXPECT_TRUE(moved) << "the first step after the forced period counts as moved";
        EXPECT_TRUE(motor.IsGrounded()) << seconds;
        EXPECT_FLOAT_EQ(m.w.probe->ProbeDistance(), motor.GroundSnapDistance());
        // The next pass builds another walker at the same place, so this one and its capsule must
        // be gone first.
        Object::DestroyImmediate(m.w.go.get());
    }
}

TEST(RigidMoverBody, AFrozenBodyKeepsItsMomentumForItsRelease) {
    UseFixedSteps();
    Physics::set_gravity(Vector3::zero());
    Walker<> w(Vector3(0, 10, 0), false);
    RigidMoverBody& motor = *w.motor;
    w.body->set_velocity(Vector3(3, -2, 0));
    // Replaces the vertical part and keeps the lateral one: (3, -2, 0) becomes (3, 5, 0).
    motor.SetVerticalVelocity(Vector3(0, 5, 0));
    EXPECT_TRUE(w.Velocity() == Vector3(3, 5, 0));

    motor.SetFrozen(true, true);
    EXPECT_TRUE(motor.IsFrozen());
    EXPECT_TRUE(w.body->isKinematic());
    // A second freeze (a new hit during a hit stop) keeps the first stored velocity.
    motor.SetFrozen(true, true);
    // While frozen, this changes the stored velocity, not the motion: the release below returns x
    // = 3 from before the freeze and y = 1 from here.
    motor.SetVerticalVelocity(Vector3(0, 1, 0));
    const Vector3 before = w.Position();
    Player::Step(3);
    EXPECT_TRUE(w.Position() == before) << "the frozen body stays still";
    motor.SetFrozen(false, true);
    EXPECT_FALSE(w.body->isKinematic());
    EXPECT_TRUE(w.Velocity() == Vector3(3, 1, 0)) << w.Velocity().ToString();
    // A second release gives nothing more.
    motor.SetFrozen(false, true);
    EXPECT_TRUE(w.Velocity() == Vector3(3, 1, 0)) << w.Velocity().ToString();

    // Stopped while frozen, or released without momentum: from rest.
    motor.SetFrozen(true, true);
    motor.StopMotion();
    motor.SetFrozen(false, true);
    EXPECT_TRUE(w.Velocity() == Vector3::zero());
    w.body->set_velocity(Vector3(4, 0, 0));
    motor.SetFrozen(true, true);
    // The second argument decides whether the stored velocity comes back; with false the 4 along x
    // is dropped.
    motor.SetFrozen(false, false);
    EXPECT_TRUE(w.Velocity() == Vector3::zero());
}

TEST(RigidMoverBody, ABodyAtRestCastsOnceAndThenKeepsItsContact) {
    UseFixedSteps();
    MakeFloor();
    Walker<CountingProbe> w(Vector3::zero());
    Player::Step(5);
    ASSERT_TRUE(w.driver->IsGrounded());
    // Settling takes the first probes (the previous contact starts empty); after that none.
    const int settled = w.probe->probes;
    EXPECT_LE(settled, 2);
    Player::Step(30);
    EXPECT_EQ(w.probe->probes, settled) << "no cast while the body stays put";
    EXPECT_TRUE(w.driver->IsGrounded());

    // Moved by more than 0.001: one ray, then still again.
    w.body->set_position(w.Position() + Vector3(0.01f, 0, 0));
    Player::Step(10);
    EXPECT_EQ(w.probe->probes, settled + 1);
    EXPECT_TRUE(w.driver->IsGrounded());
}

TEST(RigidMoverBody, MissingPartsAreReportedOnWake) {
    auto go = GameObject::Create("Bare");
    go->AddComponent<RigidMoverBody>();
    go->AddComponent<CapsuleCollider>();
    go->AddComponent<FootingProbe>();
    // AddComponent wakes the component at once, so each motor is judged by what the object holds
    // at that moment. This one has a capsule and a probe but no Rigidbody; the third finds all of
    // them.
    auto second = go->AddComponent<RigidMoverBody>();
    EXPECT_FALSE(second->Body()) << "no rigid body: the wake stops before taking one";
    go->AddComponent<Rigidbody>();
    auto third = go->AddComponent<RigidMoverBody>();
    ASSERT_TRUE(third->Body());
    EXPECT_FALSE(third->Body()->useGravity());
    EXPECT_TRUE(third->Body()->freezeRotation());
    auto material = go->GetComponent<CapsuleCollider>()->sharedMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name(), RigidMoverBody::kMaterialName);
    EXPECT_FLOAT_EQ(material->dynamicFriction(), 0.0f);
    // With Multiply, a friction of 0 makes the combined friction 0 whatever the other surface has,
    // so slowing down is left to the motor's own friction.
    EXPECT_EQ(material->frictionCombine(), PhysicMaterialCombine::Multiply);
}

TEST(RigidMoverBody, TuningSettersKeepTheirLimits) {
    Walker<> w(Vector3::zero(), false);
    RigidMoverBody& m = *w.motor;
    m.SetSlopeLimit(120);
    EXPECT_FLOAT_EQ(m.SlopeLimit(), 89);
    // NaN has to end at the lower bound; if stored, it would make later comparisons with the limit
    // false.
    m.SetSlopeLimit(NAN);
    EXPECT_FLOAT_EQ(m.SlopeLimit(), 0);
    m.SetSlideGravityMultiplier(0.5f);
    EXPECT_FLOAT_EQ(m.SlideGravityMultiplier(), 1);
    m.SetStickToGroundForce(2);
    EXPECT_FLOAT_EQ(m.StickToGroundForce(), 1);
    m.SetMaxLateralSpeed(-3);
    EXPECT_FLOAT_EQ(m.MaxLateralSpeed(), 0);
    m.SetMaxFallSpeed(NAN);
    EXPECT_FLOAT_EQ(m.MaxFallSpeed(), 0);
}
