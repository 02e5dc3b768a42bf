/*
 * Drives a MoverCore character with a virtual keyboard and checks walking, jumping, crouching,
 * pausing, root motion and free movement through the velocity, position and state it ends up with.
 * Most tests follow one pattern: fix the step, build the ground, create a Walker, press keys,
 * step, then compare. Frame counts matter, because a key is read in a frame's update and acts in
 * the physics step of the next frame. Jump timing is therefore worked out in steps of 0.02 s, with
 * the landing frame measured first by a scout walker.
 */
#include <gtest/gtest.h>

#include "MotorFixture.h"

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/input/Input.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

using namespace motortest;
using inputsys::Key;

namespace {

// A virtual keyboard behind the legacy input the driver reads.
struct Keys {
    inputsys::Keyboard* kb = nullptr;
    Keys() {
        inputsys::InputSystem::Reset();
        Input::GetKey(KeyCode::A);
        kb = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();
    }
    // Tests that loop over cases create Keys inside the loop, so this reset also drops a key still
    // held at the end of one case before the next begins.
    ~Keys() { inputsys::InputSystem::Reset(); }
    void Press(Key k) { (*kb)[k].Press(); }
    void Release(Key k) { (*kb)[k].Release(); }
};

// Frames until a walker dropped from height with the driver's defaults is grounded.
int FramesToLand(const Vector3& from) {
    Walker<> scout(from);
    int frames = 0;
    // The limit of 500 frames, ten seconds, keeps a walker that never lands from hanging the test;
    // the grounded checks below then fail instead.
    while (!scout.driver->IsGrounded() && frames < 500) {
        Player::Step();
        ++frames;
    }
    // It lands without bouncing: it stays on the ground, at rest.
    for (int i = 0; i < 20; ++i) {
        Player::Step();
        EXPECT_TRUE(scout.driver->IsGrounded()) << "frame " << i << " after landing";
        EXPECT_NEAR(scout.Velocity().y, 0.0f, 1e-3f);
    }
    EXPECT_NEAR(scout.Position().y, 0.0f, 0.01f);
    // The scout lands where the tests drop their own walker, so it has to be gone before the count
    // is used.
    Object::DestroyImmediate(scout.go.get());
    return frames;
}

}  // namespace

TEST(MoverCore, WalksTowardsInputAtMaxSpeedTurnsAndStops) {
    UseFixedSteps();
    Keys keys;
    MakeFloor();
    Walker<> w(Vector3::zero());
    keys.Press(Key::D);
    Player::Step(12);
    EXPECT_NEAR(w.Velocity().x, 5.0f, 1e-3f);
    EXPECT_NEAR(w.Velocity().z, 0.0f, 1e-3f);
    EXPECT_TRUE(w.driver->IsGrounded());
    Player::Step(40);
    // A dot product above 0.99 means the facing is within about 8 degrees of +x.
    EXPECT_GT(Vector3::Dot(w.go->transform()->forward(), Vector3::right()), 0.99f) << "turned towards the input";
    EXPECT_NEAR(w.Position().y, 0.0f, 0.01f) << "kept on the ground";

    // Faster input is capped by the motor's lateral limit.
    w.driver->SetMaxSpeed(30);
    Player::Step(20);
    EXPECT_NEAR(w.Velocity().magnitude(), w.motor->MaxLateralSpeed(), 1e-3f);

    keys.Release(Key::D);
    Player::Step(40);
    EXPECT_NEAR(w.Velocity().magnitude(), 0.0f, 1e-3f);
}

TEST(MoverCore, AJumpPressedShortlyBeforeLandingIsTakenOnLanding) {
    UseFixedSteps();
    MakeFloor();
    const Vector3 drop(0, 3, 0);
    // The cases below drop from the same height with the same step, so their landing frame can be
    // predicted from this count.
    const int landing = FramesToLand(drop);
    ASSERT_GT(landing, 15);
    struct Case {
        int framesBefore;  // frames of 0.02 s the button is held before the landing step
        bool jumps;
    };
    for (const Case c : {Case{5, true}, Case{10, false}}) {
        Keys keys;
        Walker<> w(drop);
        // Without mid-air jumps a press during the fall cannot fire at once; it can only be
        // remembered until landing. With the hold acceleration at zero as well, the speed after
        // take-off is exactly the impulse, even though Space stays down.
        w.driver->SetMaxMidAirJumps(0);
        w.driver->SetJumpHoldAcceleration(0);
        // The impulse is the speed that gravity uses up over the jump height: sqrt(2 × 30 × 1.5) =
        // sqrt(90) = 9.4868.
        EXPECT_NEAR(w.driver->JumpImpulse(), 9.4868f, 1e-4f);
        // The steps before and after the press add up to the landing count, so both cases are
        // judged on the landing step. A press 5 frames early is 0.1 s old and still counts; one 10
        // frames early is 0.2 s old and has lapsed.
        Player::Step(landing - c.framesBefore - 1);
        keys.Press(Key::Space);
        Player::Step(c.framesBefore + 1);
        if (c.jumps) {
            EXPECT_NEAR(w.Velocity().y, 9.4868f, 1e-3f) << "the take-off speed that reaches 1.5 under 30";
            EXPECT_TRUE(w.driver->IsJumping());
        } else {
            EXPECT_NEAR(w.Velocity().y, 0.0f, 1e-3f) << c.framesBefore;
            EXPECT_TRUE(w.driver->IsGrounded());
            // Released and pressed again: now it jumps.
            keys.Release(Key::Space);
            // One frame with the key up is needed, since a key that is merely held does not count
            // as a new press.
            Player::Step();
            keys.Press(Key::Space);
            Player::Step(2);
            EXPECT_GT(w.Velocity().y, 9.0f);
        }
        Object::DestroyImmediate(w.go.get());
    }
}

TEST(MoverCore, CoyoteTimeAndMidAirJumpsAfterWalkingOffALedge) {
    UseFixedSteps();
    // The platform covers x from -10 to 0, so a walker starting at -1.5 and heading for +x leaves
    // it after 1.5 units.
    MakeBox("Platform", Vector3(-5, -0.5f, 0), Vector3(10, 1, 10));
    struct Case {
        float airTime;  // seconds off the ground when the press is first seen
        float midAirJumps;
        bool jumps;
    };
    // Without mid-air jumps, a press after 0.1 s off the ground still counts as a ground jump and
    // one after 0.2 s does not. The third case is just as late but succeeds by spending its one
    // mid-air jump.
    for (const Case c : {Case{0.1f, 0, true}, Case{0.2f, 0, false}, Case{0.2f, 1, true}}) {
        Keys keys;
        Walker<> w(Vector3(-1.5f, 0, 0));
        w.driver->SetMaxMidAirJumps(c.midAirJumps);
        w.driver->SetJumpHoldAcceleration(0);
        keys.Press(Key::D);
        Player::Step(2);
        ASSERT_TRUE(w.driver->IsGrounded());
        int frames = 0;
        while (w.driver->IsGrounded()) {
            Player::Step();
            ASSERT_LT(++frames, 200);
        }
        EXPECT_FLOAT_EQ(w.driver->Acceleration(), 10.0f) << "air control scales acceleration";
        EXPECT_FLOAT_EQ(w.driver->Deceleration(), 4.0f);
        // After the first airborne step the air time is 0.02; the press is read in the frame
        // before the step that first sees it.
        const int stepsToPress = static_cast<int>(std::lround(c.airTime / kStep)) - 2;
        Player::Step(stepsToPress - 1);
        keys.Press(Key::Space);
        Player::Step(2);
        if (c.jumps) {
            EXPECT_NEAR(w.Velocity().y, 9.4868f, 1e-3f) << c.airTime << " " << c.midAirJumps;
        } else {
            // Nothing cancelled the fall, so gravity has already made the speed negative.
            EXPECT_LT(w.Velocity().y, 0.0f) << c.airTime << " " << c.midAirJumps;
        }
        Object::DestroyImmediate(w.go.get());
    }
}

TEST(MoverCore, HoldingJumpBoostsTheRise) {
    UseFixedSteps();
    MakeFloor();
    struct Case {
        float boost;
        bool hold;
    };
    float apex[3] = {0, 0, 0};
    const Case cases[3] = {{0, true}, {25, false}, {25, true}};
    for (int i = 0; i < 3; ++i) {
        Keys keys;
        Walker<> w(Vector3(static_cast<float>(i) * 5, 0, 0));
        w.driver->SetJumpHoldAcceleration(cases[i].boost);
        Player::Step(3);
        keys.Press(Key::Space);
        // The first frame reads the press and the second takes off, so releasing after both makes
        // a tap that still gets a little of the boost.
        Player::Step(2);
        if (!cases[i].hold) keys.Release(Key::Space);
        // 60 steps are 1.2 s, enough to pass the top: without the boost the rise takes only 9.4868
        // / 30, about 0.32 s.
        for (int f = 0; f < 60; ++f) {
            Player::Step();
            apex[i] = std::max(apex[i], w.Position().y);
        }
        Object::DestroyImmediate(w.go.get());
    }
    EXPECT_NEAR(apex[0], 1.5f, 0.2f) << "without the boost a jump reaches the jump height";
    EXPECT_GT(apex[1], apex[0] + 0.1f) << "a tap gets the boost of the steps it was held";
    EXPECT_GT(apex[2], apex[1] + 1.0f) << "holding keeps the boost for up to half a second";
}

TEST(MoverCore, StaysCrouchedUnderALowCeiling) {
    UseFixedSteps();
    Keys keys;
    MakeFloor();
    Walker<> w(Vector3::zero());
    Player::Step(2);
    keys.Press(Key::C);
    Player::Step(2);
    ASSERT_TRUE(w.driver->IsCrouched());
    EXPECT_FLOAT_EQ(w.capsule->height(), 1.0f);
    // Half the height with the centre at 0.5 keeps the bottom of the capsule at the feet, so
    // crouching lowers the head and does not lift the body off the floor.
    EXPECT_TRUE(w.capsule->center() == Vector3(0, 0.5f, 0));
    auto ceiling = MakeBox("Ceiling", Vector3(0, 2, 0), Vector3(4, 1, 4));  // from 1.5 up
    keys.Release(Key::C);
    Player::Step(10);
    EXPECT_TRUE(w.driver->IsCrouched()) << "no room to stand";
    EXPECT_FLOAT_EQ(w.capsule->height(), 1.0f);
    // No key is touched after this, so the character must still be waiting to stand and do so by
    // itself once there is room.
    Object::DestroyImmediate(ceiling->gameObject().get());
    Player::Step(2);
    EXPECT_FALSE(w.driver->IsCrouched());
    EXPECT_FLOAT_EQ(w.capsule->height(), 2.0f);
}

TEST(MoverCore, PausesByFreezingTheMotorAtTheNextStep) {
    UseFixedSteps();
    Keys keys;
    MakeFloor();
    Walker<> w(Vector3::zero());
    keys.Press(Key::D);
    Player::Step(10);
    ASSERT_NEAR(w.Velocity().x, 5.0f, 1e-3f);

    // Toggled twice between two steps: nothing happens.
    w.driver->SetPauseRequested(true);
    w.driver->SetPauseRequested(false);
    Player::Step();
    EXPECT_FALSE(w.driver->IsPaused());
    EXPECT_FALSE(w.motor->IsFrozen());

    // The pause key toggles in the frame update; the next physics step freezes.
    keys.Press(Key::P);
    // A frame runs its physics step before its update, so this one only records the request and
    // the freeze comes with the step after it.
    Player::Step();
    EXPECT_TRUE(w.driver->PauseRequested());
    EXPECT_FALSE(w.driver->IsPaused());
    Player::Step();
    EXPECT_TRUE(w.driver->IsPaused());
    EXPECT_TRUE(w.motor->IsFrozen());
    EXPECT_TRUE(w.body->isKinematic());
    const Vector3 held = w.Position();
    keys.Release(Key::P);
    Player::Step(5);
    EXPECT_TRUE(w.Position() == held);

    struct Case {
        bool restore;
        float speed;  // after the resuming step
    };
    // D stays held throughout. Restoring gives back the 5 units per second from before the pause;
    // otherwise one step from rest yields 1, an acceleration of 50 over 0.02 s. Each pass starts
    // paused, which is why the body ends by pausing again.
    for (const Case c : {Case{true, 5.0f}, Case{false, 1.0f}}) {
        w.driver->SetRestoreMomentumOnResume(c.restore);
        w.driver->SetPauseRequested(false);
        Player::Step();
        EXPECT_FALSE(w.driver->IsPaused());
        EXPECT_NEAR(w.Velocity().x, c.speed, 1e-3f) << (c.restore ? "momentum kept" : "from rest");
        w.driver->SetPauseRequested(true);
        Player::Step();
        ASSERT_TRUE(w.driver->IsPaused());
    }
}

TEST(MoverCore, FollowsRootMotionOnTheGroundAndDropsItInTheAir) {
    UseFixedSteps();
    // A platform ending at z = 1; the walk clip moves 2 units a second forward.
    MakeBox("Platform", Vector3(0, -0.5f, -4), Vector3(10, 1, 10));
    const auto controller = AnimatorControllerLoader::Load(nlohmann::json::parse(R"({
        "name": "Walker",
        "layers": [{"name": "Base Layer", "states": [
            {"name": "Walk", "clip": {"length": 1, "loop": true,
                                       "rootMotion": {"position": [[0, 0, 0, 0], [1, 0, 0, 2]]}}}]}]})"));
    // The driver is left out here and added only after the animator and its probe exist, so that
    // it finds them as its motion source.
    Walker<> w(Vector3::zero(), false);
    auto model = GameObject::Create("Model");
    model->transform()->SetParent(w.go->transform().get(), false);
    auto animator = model->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(Ref<RuntimeAnimatorController>(controller.get()));
    animator->set_applyRootMotion(true);
    model->AddComponent<AnimatorMotionProbe>();
    w.driver = w.go->AddComponent<MoverCore>();
    ASSERT_TRUE(w.driver->MotionSource());
    w.driver->SetUseRootMotion(true);

    Player::Step(10);
    ASSERT_TRUE(w.driver->IsGrounded());
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_NEAR(w.Velocity().z, 2.0f, 1e-3f);
    // The clip moves 2 × 0.02 = 0.04 per step, so 0.36 is nine of the ten steps; the tolerance
    // allows for one more or less.
    EXPECT_NEAR(w.Position().z, 0.36f, 0.05f);
    EXPECT_TRUE(model->transform()->localPosition() == Vector3::zero()) << "the motor moves the body, not the animator";

    int frames = 0;
    while (w.driver->IsGrounded()) {
        Player::Step();
        ASSERT_LT(++frames, 200);
    }
    EXPECT_FALSE(animator->applyRootMotion()) << "switched off at the end of the step that left the ground";
    const float speed = w.Velocity().z;
    Player::Step();
    EXPECT_LT(w.Velocity().z, speed) << "input velocity (none) in the air: air deceleration slows it";
    EXPECT_FALSE(animator->applyRootMotion());
}

TEST(MoverCore, FreeMovementHoldsTheBodyInTheAirUntilItIsTurnedOff) {
    UseFixedSteps();
    MakeFloor();
    Walker<> w(Vector3(0, 5, 0));
    w.driver->SetFreeMovement(true);
    EXPECT_TRUE(w.driver->FreeMovement());
    EXPECT_FALSE(w.motor->UseGravity());
    Player::Step(20);
    EXPECT_NEAR(w.Position().y, 5.0f, 1e-3f) << "no gravity while free";
    w.driver->SetFreeMovement(false);
    EXPECT_TRUE(w.motor->UseGravity());
    Player::Step(20);
    // Under a gravity of 30, 0.4 s of falling covers about 2.4 units, well beyond the one unit
    // asked for.
    EXPECT_LT(w.Position().y, 4.0f);

    // The animator's flag, when there is an animator.
    w.driver->SetApplyRootMotion(true);
    EXPECT_FALSE(w.driver->ApplyRootMotion()) << "no animator: nothing to set";
    auto animator = GameObject::Create("Model")->AddComponent<Animator>();
    w.driver->SetAnimator(animator);
    w.driver->SetApplyRootMotion(true);
    EXPECT_TRUE(animator->applyRootMotion());
    w.driver->SetApplyRootMotion(false);
    EXPECT_FALSE(animator->applyRootMotion());
}
